// TFocusManager: the keyboard focus, the active top-level window and enabled
// state. Activating a window raises it, sends WM_NCACTIVATE and WM_ACTIVATE
// to the window losing activation, WM_ACTIVATEAPP to every top-level window
// when the program itself gains or loses activation, then WM_NCACTIVATE and
// WM_ACTIVATE to the new window, whose default handling gives it the focus.
// SetFocus sends WM_KILLFOCUS to the old focus window (while GetFocus still
// names it) and WM_SETFOCUS to the new one, activating its top-level window
// first when needed.
#pragma once

#include "platform/win/WinStructs.h"

#include <vector>

class TWindowSystem;

class TFocusManager {
public:
  explicit TFocusManager(TWindowSystem& system) : FSystem(system) {}

  HWND SetFocus(HWND window);  // returns the previous focus window
  HWND GetFocus() const { return FFocus; }
  HWND SetActiveWindow(HWND window);  // returns the previously active window
  HWND GetActiveWindow() const { return FActive; }
  bool SetForegroundWindow(HWND window);
  // Returns whether the window was disabled before.
  bool EnableWindow(HWND window, bool enable);

  // Makes `root` (a top-level window, or 0 for none) the active window;
  // `how` is WA_ACTIVE or WA_CLICKACTIVE. The display is told unless the
  // change came from it.
  void Activate(HWND root, UINT how, bool fromDisplay);
  void NativeActivated(HWND window, bool active);
  // The window was hidden, minimised or is going away: when it held the
  // activation, the next suitable top-level window gets it.
  void ActivationLost(HWND root);
  void Forget(const std::vector<HWND>& subtree);

private:
  HWND NextToActivate(HWND leaving) const;
  bool CanActivate(HWND root) const;

  TWindowSystem& FSystem;
  HWND FFocus = 0;
  HWND FActive = 0;
};
