// THeadlessDriver: a window system on a headless display, driven the way a
// user drives a program. Every action injects its input and then lets the
// program handle everything pending (ProcessMessages), so a test reads as a
// script: Click, TypeText, PressKey, AdvanceClock, then check messages and pixels.
#pragma once

#include "platform/backend/headless/HeadlessDisplay.h"
#include "platform/win/WindowSystem.h"

#include <filesystem>
#include <string_view>

class THeadlessDriver {
public:
  explicit THeadlessDriver(TSize screen = {1280, 800});

  THeadlessDisplay& Display() { return FDisplay; }
  TWindowSystem& System() { return FSystem; }

  // Handles every pending message.
  void Process() { FSystem.ProcessMessages(); }

  // --- mouse (screen points)
  void MoveMouse(TPoint to);
  void Press(TPoint at, TMouseButton button = TMouseButton::Left);
  void Release(TPoint at, TMouseButton button = TMouseButton::Left);
  void Click(TPoint at, TMouseButton button = TMouseButton::Left);
  void DoubleClick(TPoint at);
  // Press at `from`, move to `to` in `steps` moves, release there: one gesture,
  // queued whole so that modal loops started by the press see all of it.
  void Drag(TPoint from, TPoint to, int steps = 1);
  // Press, hold for `ms` while time passes, release.
  void Hold(TPoint at, uint64_t ms);
  void Wheel(TPoint at, int delta);

  // --- keyboard
  // Modifiers down, the key down and up, modifiers up.
  void PressKey(int virtualKey, unsigned shiftState = ssNone);
  void KeyDown(int virtualKey, unsigned shiftState = ssNone);
  void KeyUp(int virtualKey, unsigned shiftState = ssNone);
  void TypeText(std::u16string_view text);
  void TypeText(std::string_view utf8);
  void TypeText(std::u8string_view utf8);
  // The input method's composition (an empty text ends it).
  void Compose(std::u16string_view text, int cursor);

  // --- time
  // Lets `ms` pass; timers and scheduled input run at their due times.
  void AdvanceClock(uint64_t ms);

  // --- pixels
  TSurface Screenshot();
  void SaveScreenshot(const std::filesystem::path& path);

private:
  void InjectModifiers(unsigned shiftState, bool down);

  THeadlessDisplay FDisplay;
  TWindowSystem FSystem;
};
