/*
 * Moves, sizes, shows and hides windows, with SetWindowPos at the centre: the show commands,
 * minimise, maximise, restore, placements and window regions all end in SetWindowPos through
 * ShowState or ApplyStateRect. The minimise, maximise and restore paths and the placements share a
 * window's NormalRect and RestoreToMaximized. SetWindowPos sends the Win32 position messages and
 * can lose the window to a handler, so after those sends it looks the window up again by handle.
 * Top-level windows are mirrored onto the display's native windows by SyncNative, and the painter
 * repaints what a change uncovered or altered.
 */
#include "platform/win/WindowPositioner.h"

#include "platform/win/FocusManager.h"
#include "platform/win/Messages.h"
#include "platform/win/NonClient.h"
#include "platform/win/WindowPainter.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace {

// The client rectangle kept inside the window and never inverted.
TRect ClampedClient(const TRect& client, int width, int height) {
  // Keeps the client area within the window and never inverted: in a 200x400 window,
  // {-5,10,300,500} becomes {0,10,200,400}, and Left 150 with Right 100 gives Right 150, an empty
  // width.
  TRect r;
  r.Left = std::clamp(client.Left, 0, width);
  r.Top = std::clamp(client.Top, 0, height);
  r.Right = std::clamp(client.Right, r.Left, width);
  r.Bottom = std::clamp(client.Bottom, r.Top, height);
  return r;
}

constexpr int kIconicPosition = -32000;  // where minimised top-level windows wait, off the screen

}  // namespace

void TWindowPositioner::InitialClientArea(TWindow& window) {
  const HWND handle = window.Handle;
  TRect rect = window.Rect;
  // With wParam FALSE the handler overwrites the window rectangle (parent coordinates) with the
  // client rectangle. Subtracting the window's top-left makes it window-relative; if the handler
  // destroyed the window, nothing is stored.
  FSystem.SendMessage(handle, WM_NCCALCSIZE, FALSE, LPARAM(&rect));
  if (TWindow* w = FSystem.Find(handle))
    w->Client = ClampedClient(rect.Offset(-w->Rect.Left, -w->Rect.Top), w->Rect.Width(), w->Rect.Height());
}

void TWindowPositioner::Normalize(const TWindow& window, WINDOWPOS& pos) const {
  // Sizes clamp to [0, MAX_WINDOW_EXTENT]. A position or size equal to the current one becomes
  // NOMOVE or NOSIZE, so the later steps see no change.
  pos.cx = std::clamp(pos.cx, 0, MAX_WINDOW_EXTENT);
  pos.cy = std::clamp(pos.cy, 0, MAX_WINDOW_EXTENT);
  if (pos.x == window.Rect.Left && pos.y == window.Rect.Top) pos.flags |= SWP_NOMOVE;
  if (pos.cx == window.Rect.Width() && pos.cy == window.Rect.Height()) pos.flags |= SWP_NOSIZE;
  const bool visible = window.Style & WS_VISIBLE;
  // Show and hide flags survive only as real transitions, so `shown` and `hidden` in SetWindowPos
  // mean the visibility actually flips.
  if (visible) pos.flags &= ~SWP_SHOWWINDOW;
  if (!visible) pos.flags &= ~SWP_HIDEWINDOW;
  if (pos.hwndInsertAfter == window.Handle) pos.flags |= SWP_NOZORDER;
}

TRect TWindowPositioner::CalcClient(HWND handle, const TRect& newRect, WINDOWPOS& pos) {
  TWindow* w = FSystem.Find(handle);
  NCCALCSIZE_PARAMS params;
  // rgrc[0] is the proposed rectangle, rgrc[1] the old one, and rgrc[2] the old client area moved
  // into parent coordinates. The handler returns the new client area in rgrc[0], which is made
  // relative to newRect and clamped. The handle must still exist.
  params.rgrc[0] = newRect;
  params.rgrc[1] = w->Rect;
  params.rgrc[2] = w->Client.Offset(w->Rect.TopLeft());
  params.lppos = &pos;
  FSystem.SendMessage(handle, WM_NCCALCSIZE, TRUE, LPARAM(&params));
  return ClampedClient(params.rgrc[0].Offset(-newRect.Left, -newRect.Top), newRect.Width(), newRect.Height());
}

bool TWindowPositioner::SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return false;
  WINDOWPOS pos{handle, insertAfter, x, y, cx, cy, flags};
  Normalize(*w, pos);
  if (!(pos.flags & SWP_NOSENDCHANGING)) {
    FSystem.SendMessage(handle, WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    // The handler may have destroyed the window or edited pos, so it is looked up again and pos
    // normalised again.
    if ((w = FSystem.Find(handle)) == nullptr) return false;
    Normalize(*w, pos);
  }

  const TRect oldRect = w->Rect;
  // Visibility before the change decides whether the parent must repaint what the window used to
  // cover.
  const bool wasVisible = FSystem.Tree().IsVisible(*w);
  // With SWP_NOMOVE, an old rectangle {10,20,110,220} and cx 50, cy 60, newRect is {10,20,60,80}.
  const TPoint topLeft = (pos.flags & SWP_NOMOVE) ? oldRect.TopLeft() : TPoint{pos.x, pos.y};
  const TSize size = (pos.flags & SWP_NOSIZE) ? TSize{oldRect.Width(), oldRect.Height()} : TSize{pos.cx, pos.cy};
  const TRect newRect = TRect::FromSize(topLeft.X, topLeft.Y, size.cx, size.cy);
  const bool moved = newRect.TopLeft() != oldRect.TopLeft();
  const bool sized = newRect.Width() != oldRect.Width() || newRect.Height() != oldRect.Height();
  const bool frameChanged = pos.flags & SWP_FRAMECHANGED;

  TRect client = w->Client;
  // The client area is asked for again only when geometry or frame changed; otherwise the old one
  // is kept.
  if (moved || sized || frameChanged) {
    client = CalcClient(handle, newRect, pos);
    if ((w = FSystem.Find(handle)) == nullptr) return false;
  }
  w->Rect = newRect;
  w->Client = client;
  // PlaceAfter's result counts as a z-order change only when NOZORDER is clear.
  const bool zChanged = !(pos.flags & SWP_NOZORDER) && FSystem.Tree().PlaceAfter(*w, pos.hwndInsertAfter);
  const bool shown = (pos.flags & SWP_SHOWWINDOW) != 0;
  const bool hidden = (pos.flags & SWP_HIDEWINDOW) != 0;
  if (shown) w->Style |= WS_VISIBLE;
  if (hidden) w->Style &= ~WS_VISIBLE;
  // Only top-level windows have native windows to keep in step.
  if (!w->IsChild()) SyncNative(*w, moved, sized, zChanged);

  if (!(pos.flags & SWP_NOREDRAW))
    InvalidateAfterChange(handle, oldRect, wasVisible,
                          moved || sized || frameChanged || zChanged || shown || hidden || (pos.flags & SWP_NOCOPYBITS));

  // Activation applies only to top-level windows; a hidden window gives up activation first.
  if (!w->IsChild()) {
    if (hidden) FSystem.Focus().ActivationLost(handle);
    const bool activate = !(pos.flags & SWP_NOACTIVATE) && (w->Style & WS_VISIBLE) &&
                          !(w->Style & WS_MINIMIZE) && !(w->ExStyle & WS_EX_NOACTIVATE);
    if (activate && FSystem.Focus().GetActiveWindow() != handle) FSystem.Focus().Activate(handle, WA_ACTIVE, false);
  }

  // Activation can send messages that destroy the window; the move still counts as done, so true
  // is returned.
  if ((w = FSystem.Find(handle)) == nullptr) return true;
  // WM_WINDOWPOSCHANGED reports the rectangle as it stands now, which handlers may have changed
  // since the request.
  pos.x = w->Rect.Left;
  pos.y = w->Rect.Top;
  pos.cx = w->Rect.Width();
  pos.cy = w->Rect.Height();
  FSystem.SendMessage(handle, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
  return true;
}

void TWindowPositioner::SyncNative(TWindow& window, bool moved, bool sized, bool zChanged) {
  TDisplay& display = FSystem.Display();
  // A resized window gets a fresh surface of the new size; what the old surface held is not
  // carried over.
  if (sized) window.Surface = std::make_shared<TSurface>(window.Rect.Width(), window.Rect.Height());
  if (moved || sized) display.SetNativeBounds(window.Handle, window.Rect);
  if (zChanged) {
    display.SetNativeTopMost(window.Handle, window.ExStyle & WS_EX_TOPMOST);
    // Raise from the changed window upwards so the display's order matches ours.
    const TWindowList& order = FSystem.Tree().TopLevels();
    const auto at = std::find(order.begin(), order.end(), window.Handle);
    // Walks from the changed window toward the front of the list, raising each one. With order
    // [A,B,C] and B changed, B and then A are raised, leaving A on top and C untouched.
    for (auto it = std::make_reverse_iterator(at + 1); it != order.rend(); ++it) display.RaiseNativeWindow(*it);
  }
  // A minimised window waits off the screen: its native window hides.
  const bool shown = (window.Style & WS_VISIBLE) && !(window.Style & WS_MINIMIZE);
  // NativeShown records the last state sent, so the display is told only on a change.
  if (shown != window.NativeShown) {
    window.NativeShown = shown;
    display.ShowNativeWindow(window.Handle, shown);
  }
}

void TWindowPositioner::InvalidateAfterChange(HWND handle, const TRect& oldRect, bool wasVisible, bool changed) {
  TWindow* w = FSystem.Find(handle);
  if (!changed) return;
  // A child that was visible makes its parent repaint the area under its old rectangle. The window
  // itself is repainted whole if it shows now.
  if (w->IsChild() && wasVisible) FSystem.Painter().InvalidateUncovered(w->Parent, oldRect);
  if (FSystem.Tree().IsVisible(*w)) FSystem.Painter().InvalidateWhole(handle);
}

bool TWindowPositioner::MoveWindow(HWND window, int x, int y, int width, int height, bool repaint) {
  // Keeps z-order and activation; repaint false adds SWP_NOREDRAW.
  return SetWindowPos(window, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// --- show states

bool TWindowPositioner::ShowWindow(HWND handle, int command) {
  TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return false;
  // Looks only at the window's own WS_VISIBLE flag, not its ancestors'. Unknown commands change
  // nothing but still return this.
  const bool wasVisible = w->Style & WS_VISIBLE;
  switch (command) {
    case SW_HIDE:
      // WM_SHOWWINDOW goes out only when hiding a visible window, before the hide.
      if (wasVisible) {
        FSystem.SendMessage(handle, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPos(handle, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
      Restore(handle, true);
      break;
    case SW_SHOW: ShowState(handle, true); break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE: ShowState(handle, false); break;
    case SW_MINIMIZE:
    case SW_FORCEMINIMIZE:
    case SW_SHOWMINNOACTIVE: Minimize(handle, false); break;
    case SW_SHOWMINIMIZED: Minimize(handle, true); break;
    case SW_SHOWMAXIMIZED: Maximize(handle, true); break;
    default: break;
  }
  return wasVisible;
}

void TWindowPositioner::ShowState(HWND handle, bool activate) {
  TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return;
  const bool topLevel = !w->IsChild();
  // A hidden window is shown through SetWindowPos, activating only a top-level window asked to. An
  // already visible window only gets activated.
  if (!(w->Style & WS_VISIBLE)) {
    FSystem.SendMessage(handle, WM_SHOWWINDOW, TRUE, 0);
    SetWindowPos(handle, 0, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER |
                     (activate && topLevel ? 0 : SWP_NOACTIVATE));
  } else if (activate && topLevel && FSystem.Focus().GetActiveWindow() != handle) {
    FSystem.Focus().Activate(handle, WA_ACTIVE, false);
  }
}

void TWindowPositioner::ApplyStateRect(HWND handle, const TRect& rect) {
  // SWP_FRAMECHANGED makes WM_NCCALCSIZE run for the new style even when the rectangle is
  // unchanged.
  SetWindowPos(handle, 0, rect.Left, rect.Top, rect.Width(), rect.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TWindowPositioner::Minimize(HWND handle, bool activate) {
  TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return;
  if (!(w->Style & WS_MINIMIZE)) {
    // Remembers a maximised state so Restore returns to it. NormalRect is saved only from the
    // normal state, so a maximised rectangle never overwrites it.
    w->RestoreToMaximized = w->Style & WS_MAXIMIZE;
    if (!w->RestoreToMaximized) w->NormalRect = w->Rect;
    w->Style = (w->Style & ~WS_MAXIMIZE) | WS_MINIMIZE;
    const int cx = FSystem.Metric(SM_CXMINIMIZED);
    const int cy = FSystem.Metric(SM_CYMINIMIZED);
    TRect rect = TRect::FromSize(kIconicPosition, kIconicPosition, cx, cy);
    if (w->IsChild()) {
      const TWindow& parent = *FSystem.Find(w->Parent);
      // A child waits at the bottom-left of its parent's client area: client height 300 and cy 30
      // put it at (0,270).
      rect = TRect::FromSize(0, parent.Client.Height() - cy, cx, cy);
    }
    ApplyStateRect(handle, rect);
    // A window minimised without activation gives up activation.
    if (!activate && FSystem.Find(handle) && !FSystem.Find(handle)->IsChild()) FSystem.Focus().ActivationLost(handle);
  }
  ShowState(handle, activate);
}

MINMAXINFO TWindowPositioner::MinMaxInfo(HWND handle) {
  MINMAXINFO info;
  TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return info;
  const int border = FrameBorderWidth(w->Style, w->ExStyle);
  TRect area = FSystem.Display().WorkArea();
  if (w->IsChild()) {
    const TWindow& parent = *FSystem.Find(w->Parent);
    area = {0, 0, parent.Client.Width(), parent.Client.Height()};
  }
  // The maximised frame lies just outside the area: a work area {0,0,1920,1040} with border 4
  // gives size 1928x1048 at (-4,-4).
  info.ptMaxSize = {area.Width() + 2 * border, area.Height() + 2 * border};
  info.ptMaxPosition = {area.Left - border, area.Top - border};
  info.ptMinTrackSize = {FSystem.Metric(SM_CXMINTRACK), FSystem.Metric(SM_CYMINTRACK)};
  info.ptMaxTrackSize = {FSystem.Metric(SM_CXMAXTRACK), FSystem.Metric(SM_CYMAXTRACK)};
  FSystem.SendMessage(handle, WM_GETMINMAXINFO, 0, LPARAM(&info));
  return info;
}

TRect TWindowPositioner::MaximizedRect(HWND handle) {
  const MINMAXINFO info = MinMaxInfo(handle);
  // Negative sizes from a WM_GETMINMAXINFO handler become zero.
  return TRect::FromSize(info.ptMaxPosition.X, info.ptMaxPosition.Y, std::max(0, info.ptMaxSize.X),
                         std::max(0, info.ptMaxSize.Y));
}

void TWindowPositioner::Maximize(HWND handle, bool activate) {
  TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return;
  if (!(w->Style & WS_MAXIMIZE)) {
    // From the minimised state, the NormalRect saved earlier is kept.
    if (!(w->Style & WS_MINIMIZE)) w->NormalRect = w->Rect;
    const TRect rect = MaximizedRect(handle);
    // The WM_GETMINMAXINFO handler may destroy the window.
    if ((w = FSystem.Find(handle)) == nullptr) return;
    w->Style = (w->Style & ~WS_MINIMIZE) | WS_MAXIMIZE;
    w->RestoreToMaximized = false;
    ApplyStateRect(handle, rect);
  }
  ShowState(handle, activate);
}

void TWindowPositioner::Restore(HWND handle, bool activate) {
  TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return;
  // A window minimised from maximised goes back to maximised.
  if ((w->Style & WS_MINIMIZE) && w->RestoreToMaximized) {
    Maximize(handle, activate);  // keeps the normal bounds it had before it was maximised
    return;
  }
  if (w->Style & (WS_MINIMIZE | WS_MAXIMIZE)) {
    // Styles are cleared before the resize, so WM_NCCALCSIZE sees the normal style.
    w->Style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    ApplyStateRect(handle, w->NormalRect);
  }
  ShowState(handle, activate);
}

// --- placements and regions

bool TWindowPositioner::GetWindowPlacement(HWND handle, WINDOWPLACEMENT& placement) const {
  const TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return false;
  placement.flags = w->RestoreToMaximized ? 2 : 0;  // WPF_RESTORETOMAXIMIZED
  placement.showCmd = (w->Style & WS_MINIMIZE)   ? SW_SHOWMINIMIZED
                      : (w->Style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                                 : SW_SHOWNORMAL;
  // In the normal state the current rectangle is the normal position.
  placement.rcNormalPosition = (w->Style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->NormalRect : w->Rect;
  return true;
}

bool TWindowPositioner::SetWindowPlacement(HWND handle, const WINDOWPLACEMENT& placement) {
  TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return false;
  const TRect& normal = placement.rcNormalPosition;
  // A minimised or maximised window only stores the normal rectangle for a later restore; a normal
  // window moves now.
  if (w->Style & (WS_MINIMIZE | WS_MAXIMIZE)) w->NormalRect = normal;
  else SetWindowPos(handle, 0, normal.Left, normal.Top, normal.Width(), normal.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(handle, int(placement.showCmd));
  return true;
}

bool TWindowPositioner::SetWindowRgn(HWND handle, std::optional<TRegion> shape, bool redraw) {
  TWindow* w = FSystem.Find(handle);
  if (w == nullptr) return false;
  const TRect oldRect = w->Rect;
  w->Shape = std::move(shape);
  if (!w->IsChild()) FSystem.Display().SetNativeShape(handle, w->Shape ? &*w->Shape : nullptr);
  // Nothing in geometry changes here, so SetWindowPos invalidates nothing; the window and what it
  // uncovered are repainted just below instead.
  SetWindowPos(handle, 0, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (redraw ? 0 : SWP_NOREDRAW));
  if (redraw && (w = FSystem.Find(handle)) != nullptr && FSystem.Tree().IsVisible(*w))
    InvalidateAfterChange(handle, oldRect, true, true);
  return true;
}
