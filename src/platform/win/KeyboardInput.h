// TKeyboardInput: key state and the routing of keys, characters and input
// method composition into messages for the focus window (or the active window
// when nothing has the focus).
//
// Keys become WM_KEYDOWN/WM_KEYUP, or WM_SYSKEYDOWN/WM_SYSKEYUP while Alt is
// held without Ctrl, for F10, or when no window has the focus; lParam carries
// repeat count 1, the Alt context bit and the previous-state and transition
// bits. Committed text arrives as WM_CHAR per UTF-16 unit. TranslateMessage
// adds the characters the keyboard itself produces: Enter, Tab, Backspace,
// Escape, Ctrl+letter control codes, and WM_SYSCHAR for Alt+letter or digit.
// Composition: WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION (GCS_COMPSTR |
// GCS_CURSORPOS) per change, WM_IME_ENDCOMPOSITION when it ends; committed text
// during a composition arrives as WM_IME_COMPOSITION with GCS_RESULTSTR, whose
// default handling turns it into WM_CHAR messages.
//
// GetKeyState follows the messages the program has taken from the queue;
// GetAsyncKeyState follows the input as it arrives.
#pragma once

#include "platform/win/InputQueue.h"
#include "platform/win/WinStructs.h"

#include <array>
#include <string>
#include <vector>

class TWindowSystem;

class TKeyboardInput {
public:
  explicit TKeyboardInput(TWindowSystem& system) : FSystem(system) {}

  std::vector<MSG> Route(const TInputEvent& event);
  bool Translate(const MSG& msg);

  int16_t GetKeyState(int virtualKey) const;
  int16_t GetAsyncKeyState(int virtualKey) const;
  void SetKeyDown(int virtualKey, bool down);
  // MK_ flags of the buttons and of Shift and Ctrl.
  UINT MouseKeyFlags() const;

  // The composition string (GCS_COMPSTR), the last result (GCS_RESULTSTR) or
  // the cursor within the composition (GCS_CURSORPOS, as a one-unit string).
  std::u16string CompositionString(DWORD which) const;
  int CompositionCursor() const { return FCompositionCursor; }
  // Where the input method should show its window, for the display.
  bool SetCompositionWindow(HWND window, const COMPOSITIONFORM& form);

private:
  std::vector<MSG> RouteKey(const TInputEvent& event, HWND target);
  std::vector<MSG> RouteText(const TInputEvent& event, HWND target);
  std::vector<MSG> RouteComposition(const TInputEvent& event, HWND target);
  MSG Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const TInputEvent& event) const;

  TWindowSystem& FSystem;
  std::array<bool, 256> FDown{};
  std::array<bool, 256> FToggled{};
  bool FComposing = false;
  std::u16string FComposition;
  int FCompositionCursor = 0;
  std::u16string FResult;
};
