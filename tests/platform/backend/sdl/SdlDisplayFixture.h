// The fixture of the real-window tests: a TSdlDisplay on the X server the test
// runs under (ctest starts it through scripts/with-xvfb), a sink recording
// what the backend reports, and the helpers the tests share: pumping events
// until something arrives (always with a deadline: the X server answers in
// its own time), driving xdotool, and showing windows with known pixels.
#pragma once

#include "ExternalCommand.h"
#include "RecordingSink.h"
#include "platform/backend/sdl/SdlDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class TSdlDisplayFixture : public testing::Test {
protected:
  static constexpr int EVENT_TIMEOUT_MS = 3000;

  // Pumps events until `done` holds; false when it still does not after the timeout.
  bool PumpUntil(const std::function<bool()>& done, int timeoutMs = EVENT_TIMEOUT_MS);
  bool PumpUntilLine(const std::string& line) {
    return PumpUntil([&] { return Sink.Contains(line); });
  }
  // Pumps events until the screen shows `expected` at `bounds`; false when it still does not after the timeout.
  bool PumpUntilScreenShows(const TRect& bounds, const TSurface& expected);
  // Runs xdotool with `arguments`; fails the test when it fails.
  void Xdotool(const std::vector<std::string>& arguments);

  // Makes, shows and focuses a window with `content` presented whole, and
  // waits until the screen shows it.
  void ShowWindow(HWND window, const TRect& bounds, const TSurface& content,
                  TNativeKind kind = TNativeKind::Normal);
  void PresentWhole(HWND window, const TSurface& content);

  TSdlDisplay Display;
  TRecordingSink Sink;
};

// Pixel checks by region, reporting the first wrong pixel and how many are wrong.
// Alpha is not compared: the screen has none.
testing::AssertionResult AreaHasColor(const TSurface& surface, const TRect& area, TPixel expected);
testing::AssertionResult AreasMatch(const TSurface& actual, const TSurface& expected, const TRect& area);
