/*
 * Tracks which window has keyboard focus and which top-level window is active, and sends the focus
 * and activation messages in the order Win32 programs expect. SetFocus, SetActiveWindow and
 * SetForegroundWindow all lead into Activate whenever the target's root is not the active window.
 * Activate sends messages whose handlers may move focus, activate another window or destroy
 * windows, so each step checks FFocus, FActive or FSystem.Find again before it goes on.
 * EnableWindow, ActivationLost and Forget take focus, capture and activation away from windows
 * that can no longer hold them.
 */
#include "platform/win/FocusManager.h"

#include "platform/win/Caret.h"
#include "platform/win/Messages.h"
#include "platform/win/MouseInput.h"
#include "platform/win/WindowPositioner.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

HWND TFocusManager::SetFocus(HWND window) {
  const HWND previous = FFocus;
  // Clearing the focus sends WM_KILLFOCUS to the old holder, but FFocus is reset only if the
  // handler did not already move the focus somewhere else.
  if (window == 0) {
    if (previous != 0) {
      FSystem.SendMessage(previous, WM_KILLFOCUS, 0, 0);
      if (FFocus == previous) FFocus = 0;
    }
    return previous;
  }
  TWindow* w = FSystem.Find(window);
  // A window being destroyed refuses the focus, and the call returns 0 rather than the previous
  // focus.
  if (w == nullptr || w->Destroying) return 0;
  if (window == FFocus) return window;
  const HWND root = FSystem.Tree().Root(*w).Handle;
  if (root != FActive) {
    Activate(root, WA_ACTIVE, false);
    // Activating the root sends WM_ACTIVATE, whose default handling may already have put the focus
    // here, or a handler may have destroyed the window, so there is nothing left to do.
    if (FFocus == window || FSystem.Find(window) == nullptr) return previous;
  }
  const HWND losing = FFocus;
  if (losing != 0) FSystem.SendMessage(losing, WM_KILLFOCUS, window, 0);
  // The WM_KILLFOCUS handler may have destroyed the window that was about to get the focus.
  if (FSystem.Find(window) == nullptr) return previous;
  // FFocus changes before WM_SETFOCUS so GetFocus inside that handler already names the new
  // window.
  FFocus = window;
  FSystem.SendMessage(window, WM_SETFOCUS, losing, 0);
  FSystem.Caret().UpdateTextInput();
  return previous;
}

HWND TFocusManager::SetActiveWindow(HWND window) {
  const HWND previous = FActive;
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return 0;
  Activate(FSystem.Tree().Root(*w).Handle, WA_ACTIVE, false);
  return previous;
}

bool TFocusManager::SetForegroundWindow(HWND window) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  const HWND root = FSystem.Tree().Root(*w).Handle;
  if (root == FActive) FSystem.Display().ActivateNativeWindow(root);
  else Activate(root, WA_ACTIVE, false);
  return true;
}

bool TFocusManager::EnableWindow(HWND window, bool enable) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  const bool wasDisabled = w->Style & WS_DISABLED;
  // Nothing changes when the window is already in the requested state, for example enable=true on
  // a window whose WS_DISABLED bit is clear; the old state is still returned.
  if (enable != wasDisabled) return wasDisabled;
  if (enable) {
    w->Style &= ~WS_DISABLED;
  } else {
    w->Style |= WS_DISABLED;
    const HWND capture = FSystem.Mouse().GetCapture();
    // A disabled window keeps neither the mouse capture nor the focus, whether it or one of its
    // descendants holds them.
    if (capture != 0 && (capture == window || FSystem.Tree().IsAncestor(window, capture))) FSystem.Mouse().ReleaseCapture();
    if (FFocus != 0 && (FFocus == window || FSystem.Tree().IsAncestor(window, FFocus))) SetFocus(0);
  }
  FSystem.SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

void TFocusManager::Activate(HWND root, UINT how, bool fromDisplay) {
  if (root == FActive) return;
  const HWND old = FActive;
  // Raising uses SWP_NOACTIVATE so SetWindowPos does not call back into activation; the raise can
  // still lead to the root being destroyed, which the next check catches.
  if (root != 0)
    FSystem.Positioner().SetWindowPos(root, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (root != 0 && FSystem.Find(root) == nullptr) return;
  // FActive changes before the deactivation messages so their handlers already see the new active
  // window.
  FActive = root;
  if (old != 0 && FSystem.Find(old) != nullptr) {
    const bool minimized = FSystem.Find(old)->Style & WS_MINIMIZE;
    FSystem.SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    FSystem.SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, minimized), LPARAM(root));
  }
  if (FActive != root) return;  // a handler activated another window meanwhile
  // WM_ACTIVATEAPP goes out only when the program as a whole gains activation (old is 0) or loses
  // it (root is 0), not when activation moves between two of its own windows.
  if (old == 0 || root == 0) {
    for (HWND h : TWindowList(FSystem.Tree().TopLevels()))
      FSystem.SendMessage(h, WM_ACTIVATEAPP, root != 0 ? TRUE : FALSE, 0);
  }
  if (root == 0) {
    SetFocus(0);
    return;
  }
  // When the change came from the display, telling it again would echo the event back.
  if (!fromDisplay) FSystem.Display().ActivateNativeWindow(root);
  const bool minimized = FSystem.Find(root)->Style & WS_MINIMIZE;
  FSystem.SendMessage(root, WM_NCACTIVATE, TRUE, 0);
  FSystem.SendMessage(root, WM_ACTIVATE, MAKEWPARAM(how, minimized), LPARAM(old));
  // The focus never stays in a window that is no longer active.
  if (FActive == root && FFocus != 0 && FFocus != root && !FSystem.Tree().IsAncestor(root, FFocus)) SetFocus(0);
}

void TFocusManager::NativeActivated(HWND window, bool active) {
  TWindow* w = FSystem.Find(window);
  // Child windows are never activated; only top-level windows are.
  if (w == nullptr || w->IsChild()) return;
  if (active) {
    // fromDisplay is true, so Activate does not call ActivateNativeWindow for a change the display
    // already made.
    if (FActive != window && CanActivate(window)) Activate(window, WA_ACTIVE, true);
  } else if (FActive == window) {
    Activate(0, WA_INACTIVE, true);
  }
}

bool TFocusManager::CanActivate(HWND root) const {
  const TWindow* w = FSystem.Find(root);
  return w != nullptr && !w->Destroying && (w->Style & WS_VISIBLE) && !(w->Style & (WS_DISABLED | WS_MINIMIZE)) &&
         !(w->ExStyle & WS_EX_NOACTIVATE);
}

HWND TFocusManager::NextToActivate(HWND leaving) const {
  const TWindow* w = FSystem.Find(leaving);
  // The owner is preferred, so closing a dialog returns activation to the window that owns it;
  // otherwise the first eligible top-level window in TopLevels order is used.
  if (w != nullptr && CanActivate(w->Owner)) return w->Owner;
  for (HWND h : FSystem.Tree().TopLevels())
    if (h != leaving && CanActivate(h)) return h;
  return 0;
}

void TFocusManager::ActivationLost(HWND root) {
  if (FActive == root) Activate(NextToActivate(root), WA_ACTIVE, false);
}

void TFocusManager::Forget(const std::vector<HWND>& subtree) {
  const auto inTree = [&subtree](HWND h) { return std::find(subtree.begin(), subtree.end(), h) != subtree.end(); };
  // The focus is cleared first, so no window in the subtree gets WM_SETFOCUS while activation
  // moves.
  if (FFocus != 0 && inTree(FFocus)) SetFocus(0);
  if (FActive != 0 && inTree(FActive)) Activate(NextToActivate(FActive), WA_ACTIVE, false);
  // If activation could not leave the subtree, for example because a handler activated one of its
  // windows again, FActive is cleared without sending any messages.
  if (FActive != 0 && inTree(FActive)) FActive = 0;
}
