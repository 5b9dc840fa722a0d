// The fixture of the real-window tests: a TSdlDisplay on the X server the test
// runs under (ctest starts it through scripts/with-xvfb), a sink recording
// what the backend reports, and the helpers the tests share: pumping events
// until something arrives, driving xdotool, and showing windows with known
// pixels.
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
  // Pumps events for a while, so the X server has shown what was asked.
  void PumpFor(int ms);
  // Runs xdotool with `arguments`; fails the test when it fails.
  void Xdotool(const std::vector<std::string>& arguments);

  // Makes, shows and focuses a window with `content` presented whole.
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

// Writes `surface` as a PNG in the test's working folder and says where.
std::string SaveForInspection(const TSurface& surface, const std::string& name);
