/*
 * Turns pointer events into window messages and keeps the capture, leave-tracking and double-click
 * state those messages depend on. Route is the entry point. A wheel event goes to the capture
 * window, else to the window under the pointer, else to the focus, else to the active window.
 * Other events go to the capture window, or to the window FindTarget picks by walking top-level
 * windows and children and then asking WM_NCHITTEST. Before it builds a message, Route updates
 * button key state, posts any due leave, sends WM_SETCURSOR, and on a press may activate the
 * window and detect a double click. SendMessage runs window code that may destroy windows, so
 * Route looks the target up again after each send and returns nothing once it is gone.
 */
#include "platform/win/MouseInput.h"

#include "platform/win/FocusManager.h"
#include "platform/win/KeyboardInput.h"
#include "platform/win/Messages.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Gives the button's virtual key, so that keyboard state and MK_ flags report held buttons. The
// return after the switch covers a value outside the three enumerators.
int ButtonKey(TMouseButton button) {
  switch (button) {
    case TMouseButton::Left: return VK_LBUTTON;
    case TMouseButton::Right: return VK_RBUTTON;
    case TMouseButton::Middle: return VK_MBUTTON;
  }
  return VK_LBUTTON;
}

bool Contains(const std::vector<HWND>& list, HWND h) { return std::find(list.begin(), list.end(), h) != list.end(); }

}  // namespace

// --- capture

HWND TMouseInput::SetCapture(HWND window) {
  // A nonzero handle the system does not know leaves capture unchanged and returns the current
  // holder; 0 releases. The old holder gets WM_CAPTURECHANGED with the new holder in lParam only
  // after FCapture and the display are updated, so any query it makes sees the new state.
  if (window != 0 && FSystem.Find(window) == nullptr) return FCapture;
  const HWND previous = FCapture;
  if (previous == window) return previous;
  FCapture = window;
  FSystem.Display().SetMouseCapture(window != 0);
  if (previous != 0) FSystem.SendMessage(previous, WM_CAPTURECHANGED, 0, LPARAM(window));
  return previous;
}

// Returns true in both cases, including when nothing held capture.
bool TMouseInput::ReleaseCapture() {
  const HWND previous = FCapture;
  if (previous == 0) return true;
  FCapture = 0;
  FSystem.Display().SetMouseCapture(false);
  FSystem.SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
  return true;
}

// Clears every stored reference to the window without sending WM_CAPTURECHANGED or a leave
// message, since the window is going away.
void TMouseInput::Forget(HWND window) {
  if (FCapture == window) {
    FCapture = 0;
    FSystem.Display().SetMouseCapture(false);
  }
  if (FTracked == window) FTracked = 0;
  if (FLastPress.Window == window) FLastPress.Valid = false;
  if (FLastWindow == window) FLastWindow = 0;
}

TPoint TMouseInput::CursorPos() const { return FSystem.Display().CursorPos(); }

// --- finding windows

bool TMouseInput::WindowContains(const TWindow& window, TPoint screen) const {
  // The optional Shape is a window region in window-local coordinates; the point must lie inside
  // both the bounds and the shape.
  const TPoint local = screen - FSystem.Tree().ScreenOrigin(window);
  return window.Bounds().Contains(local) && (!window.Shape || window.Shape->Contains(local));
}

HWND TMouseInput::DeepestChildAt(const TWindow& parent, TPoint screen, const std::vector<HWND>& skipped) const {
  const TWindowTree& tree = FSystem.Tree();
  const TPoint local = screen - tree.ClientScreenOrigin(parent);
  // Client is offset here to start at 0,0 so it can be compared with a point relative to the
  // client's screen origin. A point on the caption or border returns the parent itself.
  if (!parent.Client.Offset(-parent.Client.Left, -parent.Client.Top).Contains(local)) return parent.Handle;
  // The first child in list order that holds the point wins. Hidden, disabled and skipped children
  // are passed over, so the point falls through to the parent.
  for (HWND h : parent.Children) {
    const TWindow& child = *tree.Find(h);
    if (!(child.Style & WS_VISIBLE) || (child.Style & WS_DISABLED) || Contains(skipped, h)) continue;
    if (WindowContains(child, screen)) return DeepestChildAt(child, screen, skipped);
  }
  return parent.Handle;
}

HWND TMouseInput::DeepestAt(TPoint screen, const std::vector<HWND>& skipped) const {
  const TWindowTree& tree = FSystem.Tree();
  for (HWND h : tree.TopLevels()) {
    const TWindow& top = *tree.Find(h);
    // Minimized and hidden top-level windows are passed over. If the deepest window found is on
    // the skip list, the search moves on to the next top-level window instead of returning it.
    if (!(top.Style & WS_VISIBLE) || (top.Style & WS_MINIMIZE) || !WindowContains(top, screen)) continue;
    const HWND found = DeepestChildAt(top, screen, skipped);
    if (!Contains(skipped, found)) return found;
  }
  return 0;
}

HWND TMouseInput::WindowFromPoint(TPoint screen) const { return DeepestAt(screen, {}); }

// Looks only at direct children and does not skip disabled ones. A point outside the client area
// gives 0, and a point inside that hits no child gives the parent.
HWND TMouseInput::ChildWindowFromPoint(HWND parent, TPoint client) const {
  const TWindow* p = FSystem.Find(parent);
  if (p == nullptr || !TRect{0, 0, p->Client.Width(), p->Client.Height()}.Contains(client)) return 0;
  const TPoint screen = client + FSystem.Tree().ClientScreenOrigin(*p);
  for (HWND h : p->Children) {
    const TWindow& child = *FSystem.Find(h);
    if ((child.Style & WS_VISIBLE) && WindowContains(child, screen)) return h;
  }
  return parent;
}

TMouseInput::TTarget TMouseInput::FindTarget(TPoint screen) {
  std::vector<HWND> skipped;
  // Each HTTRANSPARENT answer takes one window out of the search, so this ends.
  for (;;) {
    const HWND h = DeepestAt(screen, skipped);
    if (h == 0) return {};
    // A window destroyed by its own hit-test handler is skipped the same way as one answering
    // HTTRANSPARENT.
    const int hit = int(FSystem.SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(screen.X, screen.Y)));
    if (FSystem.Find(h) == nullptr || hit == HTTRANSPARENT) {
      skipped.push_back(h);
      continue;
    }
    return {h, hit};
  }
}

// --- routing

UINT TMouseInput::ButtonMessage(TMouseButton button, bool down, bool doubleClick, bool client) const {
  const UINT base = button == TMouseButton::Left    ? WM_LBUTTONDOWN
                    : button == TMouseButton::Right ? WM_RBUTTONDOWN
                                                    : WM_MBUTTONDOWN;
  // Example: right button, up, gives 0x204 + 1 = WM_RBUTTONUP 0x205; when the hit is not HTCLIENT
  // it becomes 0x205 - 0x160 = 0xA5. A release never becomes a double click, because `doubleClick`
  // is read only when `down` is set.
  const UINT message = base + (down ? (doubleClick ? 2 : 0) : 1);
  return client ? message : message - (WM_LBUTTONDOWN - WM_NCLBUTTONDOWN);
}

bool TMouseInput::IsDoubleClick(HWND window, TMouseButton button, bool client, TPoint screen, uint64_t time) {
  // Halving the metrics centres the allowed rectangle on the first press. For example, a 4 by 4
  // metric accepts a second press within 2 pixels on each axis.
  const int cx = FSystem.Metric(SM_CXDOUBLECLK) / 2;
  const int cy = FSystem.Metric(SM_CYDOUBLECLK) / 2;
  const TPress& last = FLastPress;
  const bool doubleClick = last.Valid && last.Window == window && last.Button == button && last.Client == client &&
                           time - last.Time <= FDoubleClickTime && std::abs(screen.X - last.Point.X) <= cx &&
                           std::abs(screen.Y - last.Point.Y) <= cy;
  // A double click ends the pair: a third press starts a new one.
  if (doubleClick) FLastPress.Valid = false;
  else FLastPress = {window, button, client, screen, time, true};
  return doubleClick;
}

// Returns true when the press must be eaten. Nothing is asked when the root is already active or
// has WS_EX_NOACTIVATE. The message's handler may destroy windows, so the root is looked up again
// before Activate.
bool TMouseInput::ActivateOnPress(HWND window, int hit, UINT message) {
  TWindow* w = FSystem.Find(window);
  const HWND root = FSystem.Tree().Root(*w).Handle;
  if (FSystem.Focus().GetActiveWindow() == root || (FSystem.Find(root)->ExStyle & WS_EX_NOACTIVATE)) return false;
  // wParam carries the top-level window; lParam carries the hit code in the low word and the
  // client message the press would become in the high word.
  const LRESULT answer = FSystem.SendMessage(window, WM_MOUSEACTIVATE, root, MAKELPARAM(hit, message));
  if (answer == MA_NOACTIVATE || answer == MA_NOACTIVATEANDEAT) return answer == MA_NOACTIVATEANDEAT;
  if (FSystem.Find(root) != nullptr && FSystem.Focus().GetActiveWindow() != root)
    FSystem.Focus().Activate(root, WA_CLICKACTIVE, false);
  return answer == MA_ACTIVATEANDEAT;
}

// Posts the leave message when the pointer is now over another window, or over the other part of
// the same window. FTracked is then cleared, so each request yields at most one leave and must be
// renewed.
void TMouseInput::CheckLeave(HWND window, bool client) {
  if (FTracked != 0) {
    const bool trackedClient = !(FTrackFlags & TME_NONCLIENT);
    if (FTracked != window || trackedClient != client) {
      FSystem.PostMessage(FTracked, trackedClient ? WM_MOUSELEAVE : WM_NCMOUSELEAVE, 0, 0);
      FTracked = 0;
    }
  }
  FLastWindow = window;
  FLastClient = client;
}

bool TMouseInput::TrackMouseEvent(TRACKMOUSEEVENT& track) {
  if (track.dwFlags & TME_QUERY) {
    // Nothing tracked reports zero flags and handle 0.
    track.dwFlags = FTracked != 0 ? FTrackFlags : 0;
    track.hwndTrack = FTracked;
    return true;
  }
  if (track.dwFlags & TME_CANCEL) {
    // Cancel clears the request only when it names the tracked window.
    if (FTracked == track.hwndTrack) FTracked = 0;
    return true;
  }
  if (FSystem.Find(track.hwndTrack) == nullptr) return false;
  // A request without TME_LEAVE, such as TME_HOVER alone, succeeds but changes nothing.
  if (!(track.dwFlags & TME_LEAVE)) return true;
  FTracked = track.hwndTrack;
  FTrackFlags = track.dwFlags;
  const bool client = !(track.dwFlags & TME_NONCLIENT);
  // Not over that part of the window now: the leave is due at once.
  if (FLastWindow != track.hwndTrack || FLastClient != client) CheckLeave(FLastWindow, FLastClient);
  return true;
}

MSG TMouseInput::MakeMessage(const TInputEvent& event, HWND window, int hit, UINT message) const {
  MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.time = DWORD(event.Time);
  msg.pt = event.Point;
  // Client messages carry client coordinates and MK_ flags. All others carry the hit code and the
  // screen point. Under capture, client coordinates can fall outside the window.
  if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
    const TPoint local = event.Point - FSystem.Tree().ClientScreenOrigin(*FSystem.Find(window));
    msg.wParam = FSystem.Keyboard().MouseKeyFlags();
    msg.lParam = MAKELPARAM(local.X, local.Y);
  } else {
    msg.wParam = WPARAM(hit);
    msg.lParam = MAKELPARAM(event.Point.X, event.Point.Y);
  }
  return msg;
}

std::vector<MSG> TMouseInput::Route(const TInputEvent& event) {
  if (event.Kind == TInputKind::MouseWheel) {
    // The wheel scrolls what the pointer is over, as users of today's desktops
    // expect; with nothing of ours under it, the focus takes it.
    HWND target = FCapture != 0 ? FCapture : DeepestAt(event.Point, {});
    if (target == 0) target = FSystem.Focus().GetFocus();
    if (target == 0) target = FSystem.Focus().GetActiveWindow();
    if (FSystem.Find(target) == nullptr) return {};
    MSG msg;
    msg.hwnd = target;
    msg.message = WM_MOUSEWHEEL;
    // Low word holds the MK_ flags, and the high word holds the signed wheel delta.
    msg.wParam = MAKEWPARAM(int(FSystem.Keyboard().MouseKeyFlags()), event.WheelDelta);
    msg.lParam = MAKELPARAM(event.Point.X, event.Point.Y);
    msg.time = DWORD(event.Time);
    msg.pt = event.Point;
    return {msg};
  }

  const bool button = event.Kind == TInputKind::MouseButton;
  // The key state changes before the message is built, so a press reports its own button in MK_
  // flags and a release no longer does.
  if (button) FSystem.Keyboard().SetKeyDown(ButtonKey(event.Button), event.Down);
  // A capture holder that no longer exists is dropped, so the event is routed as if nothing were
  // captured.
  if (FCapture != 0 && FSystem.Find(FCapture) == nullptr) FCapture = 0;

  TTarget target;
  if (FCapture != 0) {
    target = {FCapture, HTCLIENT};
    const HWND under = DeepestAt(event.Point, {});
    const TWindow* u = FSystem.Find(under);
    // Under capture, leave tracking follows the window actually under the pointer, with its client
    // part judged from the client rectangle in screen coordinates. The message itself still goes
    // to the capture window as HTCLIENT.
    const bool client = u != nullptr && u->Client.Offset(FSystem.Tree().ScreenOrigin(*u)).Contains(event.Point);
    CheckLeave(under, client);
  } else {
    target = FindTarget(event.Point);
    CheckLeave(target.Window, target.Hit == HTCLIENT);
  }
  TWindow* w = FSystem.Find(target.Window);
  if (w == nullptr) return {};

  const bool client = target.Hit == HTCLIENT;
  const UINT clientMessage = button ? ButtonMessage(event.Button, event.Down, false, true) : WM_MOUSEMOVE;
  // An HTERROR hit, or a window in a disabled chain, drops the event. Without capture the window
  // is still asked for a cursor, with HTERROR as the hit.
  if (target.Hit == HTERROR || !FSystem.Tree().IsEnabled(*w)) {
    if (FCapture == 0) FSystem.SendMessage(target.Window, WM_SETCURSOR, target.Window, MAKELPARAM(HTERROR, clientMessage));
    return {};
  }
  if (FCapture == 0) {
    FSystem.SendMessage(target.Window, WM_SETCURSOR, target.Window, MAKELPARAM(target.Hit, clientMessage));
    if (FSystem.Find(target.Window) == nullptr) return {};
  }

  UINT message = WM_MOUSEMOVE;
  if (button) {
    bool doubleClick = false;
    if (event.Down) {
      // An eaten press returns nothing before IsDoubleClick runs, so it is not recorded as the
      // first half of a double click.
      if (FCapture == 0 && ActivateOnPress(target.Window, target.Hit, clientMessage)) return {};
      if (FSystem.Find(target.Window) == nullptr) return {};
      doubleClick = IsDoubleClick(target.Window, event.Button, client, event.Point, event.Time);
      // CS_DBLCLKS is checked only for client presses. Without it the press arrives as a plain
      // down, but the stored press is already cleared, so the next press starts a new pair.
      if (doubleClick && client && !(FSystem.Find(target.Window)->ClassStyle & CS_DBLCLKS)) doubleClick = false;
    }
    message = ButtonMessage(event.Button, event.Down, doubleClick, client);
  } else if (!client) {
    message = WM_NCMOUSEMOVE;
  }
  return {MakeMessage(event, target.Window, target.Hit, message)};
}
