/*
 * Drives a THeadlessDisplay and the TWindowSystem built on it the way a user would. Each action
 * queues mouse, key, text or composition input on FDisplay and then calls Process, so the window
 * system handles everything pending before the call returns. Gestures made of several events
 * (Click, DoubleClick, Drag, PressKey) queue all of their events before a single Process.
 * AdvanceClock moves the display's clock forward in steps that stop at each due timer and each
 * scheduled input, processing after every step. Hold and the screenshot calls build on
 * AdvanceClock or Process.
 */
#include "platform/backend/headless/HeadlessDriver.h"

#include "platform/text/Encoding.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>

// FSystem is given FDisplay, so FDisplay must be declared before FSystem in the header; the
// header's member order does this, since members are built in declaration order.
THeadlessDriver::THeadlessDriver(TSize screen) : FDisplay(screen), FSystem(FDisplay) {}

void THeadlessDriver::MoveMouse(TPoint to) {
  FDisplay.InjectMouseMove(to);
  Process();
}

void THeadlessDriver::Press(TPoint at, TMouseButton button) {
  FDisplay.InjectMouseMove(at);
  FDisplay.InjectMouseButton(button, true, at);
  Process();
}

void THeadlessDriver::Release(TPoint at, TMouseButton button) {
  FDisplay.InjectMouseMove(at);
  FDisplay.InjectMouseButton(button, false, at);
  Process();
}

void THeadlessDriver::Click(TPoint at, TMouseButton button) {
  FDisplay.InjectMouseMove(at);
  FDisplay.InjectMouseButton(button, true, at);
  FDisplay.InjectMouseButton(button, false, at);
  Process();
}

void THeadlessDriver::DoubleClick(TPoint at) {
  FDisplay.InjectMouseMove(at);
  // Both down/up pairs are queued before one Process, so the window system sees the two clicks
  // together, as a double click arrives from a real mouse.
  for (int i = 0; i < 2; ++i) {
    FDisplay.InjectMouseButton(TMouseButton::Left, true, at);
    FDisplay.InjectMouseButton(TMouseButton::Left, false, at);
  }
  Process();
}

void THeadlessDriver::Drag(TPoint from, TPoint to, int steps) {
  // A step count below 1 becomes 1, which also keeps the division below from dividing by zero. For
  // example, from (0,0) to (10,0) in 3 steps moves to x = 10*1/3 = 3, then 20/3 = 6, then 30/3 =
  // 10, so the last move always lands exactly on `to`.
  steps = std::max(1, steps);
  FDisplay.InjectMouseMove(from);
  FDisplay.InjectMouseButton(TMouseButton::Left, true, from);
  for (int i = 1; i <= steps; ++i)
    FDisplay.InjectMouseMove({from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps});
  // The release is queued at `to`, after the final move, and before Process runs; a modal loop
  // started by the press therefore finds the whole gesture already waiting.
  FDisplay.InjectMouseButton(TMouseButton::Left, false, to);
  Process();
}

void THeadlessDriver::Hold(TPoint at, uint64_t ms) {
  FDisplay.InjectMouseMove(at);
  FDisplay.InjectMouseButton(TMouseButton::Left, true, at);
  // The release is given `ms`. Instead of Process, AdvanceClock(ms) runs the clock forward,
  // stopping at the display's next input time, so the release is handled when its time comes
  // rather than at once.
  FDisplay.InjectMouseButton(TMouseButton::Left, false, at, ms);
  AdvanceClock(ms);
}

void THeadlessDriver::Wheel(TPoint at, int delta) {
  FDisplay.InjectMouseWheel(delta, at);
  Process();
}

// Queues one key event per modifier in `shiftState`, in the order Ctrl, Shift, Alt, both going
// down and coming up. The state on each event is what is held after that key. For ssCtrl|ssShift
// going down, this gives VK_CONTROL with ssCtrl, then VK_SHIFT with ssCtrl|ssShift. Coming up, it
// gives VK_CONTROL with ssShift, then VK_SHIFT with ssNone.
void THeadlessDriver::InjectModifiers(unsigned shiftState, bool down) {
  const std::pair<unsigned, int> modifiers[] = {{ssCtrl, VK_CONTROL}, {ssShift, VK_SHIFT}, {ssAlt, VK_MENU}};
  unsigned held = down ? ssNone : shiftState;
  for (const auto& [flag, key] : modifiers) {
    if (!(shiftState & flag)) continue;
    held = down ? held | flag : held & ~flag;
    FDisplay.InjectKey(key, down, held);
  }
}

// The modifiers, the key and the modifier releases are all queued first, then handled in one
// Process.
void THeadlessDriver::PressKey(int virtualKey, unsigned shiftState) {
  InjectModifiers(shiftState, true);
  FDisplay.InjectKey(virtualKey, true, shiftState);
  FDisplay.InjectKey(virtualKey, false, shiftState);
  InjectModifiers(shiftState, false);
  Process();
}

// Only the key itself is sent; `shiftState` rides on the event, but no modifier key events are
// generated.
void THeadlessDriver::KeyDown(int virtualKey, unsigned shiftState) {
  FDisplay.InjectKey(virtualKey, true, shiftState);
  Process();
}

void THeadlessDriver::KeyUp(int virtualKey, unsigned shiftState) {
  FDisplay.InjectKey(virtualKey, false, shiftState);
  Process();
}

void THeadlessDriver::TypeText(std::u16string_view text) {
  FDisplay.InjectText(std::u16string(text));
  Process();
}

// UTF-8 is converted to UTF-16 and takes the same path as the UTF-16 overload.
void THeadlessDriver::TypeText(std::string_view utf8) { TypeText(Utf8ToUtf16(utf8)); }

void THeadlessDriver::TypeText(std::u8string_view utf8) {
  // The char8_t bytes are viewed as char without copying and passed to the std::string_view
  // overload.
  TypeText(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

void THeadlessDriver::Compose(std::u16string_view text, int cursor) {
  FDisplay.InjectComposition(std::u16string(text), cursor);
  Process();
}

void THeadlessDriver::AdvanceClock(uint64_t ms) {
  // The end time is fixed before the first Process, so time spent handling messages does not
  // stretch the span.
  const uint64_t end = FDisplay.TickCount() + ms;
  Process();
  while (FDisplay.TickCount() < end) {
    uint64_t next = end;
    // Each step stops at the earliest due timer, but at least 1 ms ahead, so a timer that is
    // already overdue cannot stall the clock. Scheduled input may be due now, giving a zero step
    // that only processes. For example, at tick 1000 with ms 50, a timer at 1020 and input at
    // 1010, the clock steps to 1010, then 1020, then 1050.
    if (const auto timer = FSystem.NextTimerDue()) next = std::min(next, std::max(*timer, FDisplay.TickCount() + 1));
    if (const auto input = FDisplay.NextInputTime()) next = std::min(next, std::max(*input, FDisplay.TickCount()));
    FDisplay.AdvanceClock(next - FDisplay.TickCount());
    Process();
  }
}

TSurface THeadlessDriver::Screenshot() {
  // Pending messages, painting included, are handled first, so the pixels match the current state.
  Process();
  return FDisplay.Screenshot();
}

void THeadlessDriver::SaveScreenshot(const std::filesystem::path& path) {
  // Pending messages are handled before saving, for the same reason as in Screenshot.
  Process();
  FDisplay.SaveScreenshot(path);
}
