/*
 * Pixel comparison and event-pumping helpers for the real-window fixture. CheckArea walks a
 * rectangle and reports the count of wrong pixels and the first one in row order, ignoring alpha.
 * PumpUntil drives the display until a condition holds or its deadline passes, and
 * PumpUntilScreenShows and ShowWindow build on it to wait for windows to appear.
 */
#include "SdlDisplayFixture.h"

#include <sstream>

namespace {

constexpr TPixel RGB_MASK = 0x00FFFFFF;

// Hex without leading zeros after the alpha is dropped: 0xFF00C0C0 prints as "$C0C0".
std::string Hex(TPixel p) {
  std::ostringstream text;
  text << "$" << std::hex << std::uppercase << (p & RGB_MASK);
  return text.str();
}

// The area is half-open, so Right and Bottom themselves are not checked; every wrong pixel is
// counted, but only the first is described.
template <class TExpected>
testing::AssertionResult CheckArea(const TSurface& actual, const TRect& area, TExpected expectedAt) {
  int wrong = 0;
  std::string first;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      TPixel got = actual.GetPixel(x, y) & RGB_MASK, want = expectedAt(x, y) & RGB_MASK;
      if (got == want) continue;
      if (wrong++ == 0)
        first = "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + Hex(got) + ", not " + Hex(want);
    }
  if (wrong == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << wrong << " wrong pixels in (" << area.Left << "," << area.Top << ")-("
                                     << area.Right << "," << area.Bottom << "); first: " << first;
}

}  // namespace

// The condition is checked before any pumping, so one that already holds returns at once; each
// pump waits at most 20 for events.
bool TSdlDisplayFixture::PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  uint64_t deadline = Display.TickCount() + uint64_t(timeoutMs);
  while (!done()) {
    if (Display.TickCount() >= deadline) return false;
    Display.PumpEvents(Sink, 20);
  }
  return true;
}

// Captures the screen rectangle each round and compares it over expected.Bounds(), i.e. in the
// capture's own coordinates starting at (0, 0).
bool TSdlDisplayFixture::PumpUntilScreenShows(const TRect& bounds, const TSurface& expected) {
  return PumpUntil([&] { return bool(AreasMatch(Display.CaptureScreen(bounds), expected, expected.Bounds())); });
}

void TSdlDisplayFixture::Xdotool(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  ASSERT_EQ(RunCommand(argv).ExitStatus, 0) << "xdotool " << testing::PrintToString(arguments);
}

// The window is activated before its pixels are presented, and ASSERT fails the test when the
// screen does not show the content before the timeout.
void TSdlDisplayFixture::ShowWindow(HWND window, const TRect& bounds, const TSurface& content, TNativeKind kind) {
  Display.CreateNativeWindow(window, {bounds, kind, false, u"Kelvaro test"});
  Display.ShowNativeWindow(window, true);
  Display.ActivateNativeWindow(window);
  PresentWhole(window, content);
  ASSERT_TRUE(PumpUntilScreenShows(bounds, content)) << "window " << window << " did not show";
}

void TSdlDisplayFixture::PresentWhole(HWND window, const TSurface& content) {
  Display.PresentNativeWindow(window, content, TRegion(content.Bounds()));
}

testing::AssertionResult AreaHasColor(const TSurface& surface, const TRect& area, TPixel expected) {
  return CheckArea(surface, area, [&](int, int) { return expected; });
}

testing::AssertionResult AreasMatch(const TSurface& actual, const TSurface& expected, const TRect& area) {
  return CheckArea(actual, area, [&](int x, int y) { return expected.GetPixel(x, y); });
}
