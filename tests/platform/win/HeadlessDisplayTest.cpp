// The headless display by itself: composing native windows in their order
// and shapes, scheduled input, and its clock.
#include "platform/backend/headless/HeadlessDisplay.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records each input callback as a short string so tests can compare what arrived and in what
// order; Text records only the length of its text.
class TRecordingSink : public TInputSink {
public:
  void MouseMove(TPoint p) override { Events.push_back("move " + std::to_string(p.X) + "," + std::to_string(p.Y)); }
  void MouseButton(TMouseButton, bool down, TPoint) override { Events.push_back(down ? "down" : "up"); }
  void MouseWheel(int delta, TPoint) override { Events.push_back("wheel " + std::to_string(delta)); }
  void Key(int vk, bool down, unsigned) override { Events.push_back("key " + std::to_string(vk) + (down ? " down" : " up")); }
  void Text(const std::u16string& text) override { Events.push_back("text " + std::to_string(text.size())); }
  void Composition(const std::u16string&, int) override { Events.push_back("composition"); }
  void CloseRequested(HWND) override { Events.push_back("close"); }
  void NativeActivated(HWND, bool) override { Events.push_back("activated"); }
  void NativeExposed(HWND) override { Events.push_back("exposed"); }
  void TrayIconEvent(uint32_t, TMouseButton, bool) override { Events.push_back("tray"); }
  std::vector<std::string> Events;
};

TSurface Solid(int w, int h, TPixel p) {
  TSurface s(w, h);
  s.Fill(s.Bounds(), p);
  return s;
}

// Creates a native window, presents a solid surface with a region covering the whole window in
// window coordinates, and then shows it.
void Show(THeadlessDisplay& display, HWND h, const TRect& bounds, TPixel color, bool topMost = false) {
  TNativeWindowInfo info;
  info.Bounds = bounds;
  info.TopMost = topMost;
  display.CreateNativeWindow(h, info);
  display.PresentNativeWindow(h, Solid(bounds.Width(), bounds.Height(), color), TRegion(TRect{0, 0, bounds.Width(), bounds.Height()}));
  display.ShowNativeWindow(h, true);
}

// Red 1 is top-most, green 2 and blue 3 follow. (30,30) lies in 1 and 2, and red wins though 2 was
// shown later; (60,60) lies in 2 and 3, and the later 3 is on top; (95,95) lies in none.
TEST(HeadlessDisplay, ComposesVisibleWindowsInOrderAndShape) {
  THeadlessDisplay display({100, 100});
  Show(display, 1, {0, 0, 50, 50}, 0xFFFF0000, true);
  Show(display, 2, {20, 20, 80, 80}, 0xFF00FF00);
  Show(display, 3, {40, 40, 90, 90}, 0xFF0000FF);
  TSurface screen = display.Screenshot();
  EXPECT_EQ(screen.GetPixel(30, 30), 0xFFFF0000u);  // the top-most window stays above
  EXPECT_EQ(screen.GetPixel(60, 60), 0xFF0000FFu);
  EXPECT_EQ(screen.GetPixel(95, 95), THeadlessDisplay::DesktopPixel);

  // Window 2 is raised and its shape (30..60 in window coordinates) covers screen 50..80, so
  // (60,60) is green, (85,85) falls through to blue and (25,75), inside 2's bounds but outside the
  // shape, shows the desktop.
  display.RaiseNativeWindow(2);
  const TRegion shape(TRect{30, 30, 60, 60});  // window coordinates of window 2
  display.SetNativeShape(2, &shape);
  screen = display.Screenshot();
  EXPECT_EQ(screen.GetPixel(60, 60), 0xFF00FF00u);
  EXPECT_EQ(screen.GetPixel(85, 85), 0xFF0000FFu);
  EXPECT_EQ(screen.GetPixel(25, 75), THeadlessDisplay::DesktopPixel);  // outside window 2's shape

  // Hiding 3 bares (85,85). Moving 1 at the same size keeps its pixels; changing its size leaves
  // it blank (0) until something is presented again.
  display.ShowNativeWindow(3, false);
  display.SetNativeBounds(1, {60, 0, 110, 50});
  screen = display.Screenshot();
  EXPECT_EQ(screen.GetPixel(85, 85), THeadlessDisplay::DesktopPixel);
  EXPECT_EQ(screen.GetPixel(70, 10), 0xFFFF0000u);  // moved with its pixels
  display.SetNativeBounds(1, {60, 0, 100, 40});
  EXPECT_EQ(display.Screenshot().GetPixel(70, 10), 0u);  // resized: blank until presented again
  // Listed bottom first: hidden 3 keeps its place, raised 2 is above it and top-most 1 is last.
  EXPECT_EQ(display.StackingOrder(), (std::vector<HWND>{3, 2, 1}));
  // Capture rectangles may lie partly off the screen: capture pixel (0,0) is screen (-10,-10) and
  // reads 0, while (15,15) is screen (5,5), bare desktop.
  const TSurface part = display.CaptureScreen({-10, -10, 10, 10});
  EXPECT_EQ(part.GetPixel(0, 0), 0u);  // off the screen
  EXPECT_EQ(part.GetPixel(15, 15), THeadlessDisplay::DesktopPixel);
}

// Injected input carries a delivery time: the move at 0 arrives on the first pump, while the key
// scheduled at 100 waits.
TEST(HeadlessDisplay, DeliversInputWhenItsTimeComes) {
  THeadlessDisplay display;
  TRecordingSink sink;
  display.InjectMouseMove({3, 4});
  display.InjectKey('A', true, ssNone, 100);
  display.PumpEvents(sink, 0);
  EXPECT_EQ(sink.Events, (std::vector<std::string>{"move 3,4"}));
  EXPECT_EQ(display.CursorPos(), (TPoint{3, 4}));
  // A wait with nothing due advances the clock by its whole timeout (0 to 50); a longer wait stops
  // at the next scheduled input (100) and delivers the key, 'A' being 65.
  display.PumpEvents(sink, 50);  // a wait moves the clock by its timeout
  EXPECT_EQ(display.TickCount(), 50u);
  EXPECT_EQ(sink.Events.size(), 1u);
  display.PumpEvents(sink, 1000);  // ... or to the next input
  EXPECT_EQ(display.TickCount(), 100u);
  EXPECT_EQ(sink.Events.back(), "key 65 down");
  // Waiting forever with nothing scheduled throws instead of hanging, and a display of zero width
  // is refused.
  EXPECT_THROW(display.PumpEvents(sink, TDisplay::WaitForever), std::runtime_error);
  EXPECT_THROW(THeadlessDisplay({0, 10}), std::invalid_argument);
}

// A program that waits on a timer forever would spin through virtual time
// without end; past the ceiling its wait fails and says why.
TEST(HeadlessDisplay, WaitsPastTheCeilingWithNothingFromTheTestFail) {
  // With a ceiling of 1000, ten waits of 100 ms reach exactly 1000 and pass; one more millisecond
  // makes 1001 and throws.
  THeadlessDisplay display;
  TRecordingSink sink;
  display.SetWaitCeiling(1000);
  for (int i = 0; i < 10; ++i) display.PumpEvents(sink, 100);
  EXPECT_EQ(display.TickCount(), 1000u) << "waits up to the ceiling are fine";
  try {
    display.PumpEvents(sink, 1);
    ADD_FAILURE() << "a wait past the ceiling ended";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Headless display: the program has waited 1001 ms of virtual time with nothing from "
                           "the test; a loop that never ends?");
  }

  // Both an injected input and an AdvanceClock from the test reset the waited time, so ten more
  // waits of 100 ms pass after each.
  for (const auto& act : std::vector<std::function<void()>>{[&] { display.InjectMouseMove({1, 1}); },
                                                             [&] { display.AdvanceClock(5); }}) {
    act();
    EXPECT_NO_THROW(for (int i = 0; i < 10; ++i) display.PumpEvents(sink, 100))
        << "an action of the test starts the count again";
  }
}

}  // namespace
