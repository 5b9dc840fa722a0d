/*
 * Runs the pointer-driven move or resize of one window. RunMoveSizeLoop records the starting
 * rectangle and size limits, sends WM_ENTERSIZEMOVE, then hands each capture-loop message to a
 * handler. The handler computes the rectangle with Follow, lets the window adjust it through
 * WM_MOVING or WM_SIZING, and applies it with SetWindowPos. Releasing the left button ends the
 * loop, Escape restores the original rectangle first, and WM_EXITSIZEMOVE is sent last.
 */
#include "platform/win/MoveSizeLoop.h"

#include "platform/win/CaptureLoop.h"

#include "platform/win/KeyboardInput.h"
#include "platform/win/Messages.h"
#include "platform/win/MouseInput.h"
#include "platform/win/WindowPositioner.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace {

bool MovesLeft(UINT edge) { return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT; }
bool MovesRight(UINT edge) { return edge == WMSZ_RIGHT || edge == WMSZ_TOPRIGHT || edge == WMSZ_BOTTOMRIGHT; }
bool MovesTop(UINT edge) { return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT; }
bool MovesBottom(UINT edge) { return edge == WMSZ_BOTTOM || edge == WMSZ_BOTTOMLEFT || edge == WMSZ_BOTTOMRIGHT; }

// The rectangle after the pointer moved by `d`, the size kept within the track limits.
TRect Follow(const TRect& r, UINT edge, TPoint d, const MINMAXINFO& limits) {
  if (edge == 0) return r.Offset(d);
  TRect result = r;
  // std::max(min, max) keeps clamp's bounds ordered even when the limits are inverted, in which
  // case the minimum wins. Example: left edge, width 300, d.X = +250, minimum 100 gives width 50,
  // clamped to 100, so Left = Right - 100.
  const auto clampSize = [](int size, int min, int max) { return std::clamp(size, min, std::max(min, max)); };
  if (MovesLeft(edge))
    result.Left = r.Right - clampSize(r.Width() - d.X, limits.ptMinTrackSize.X, limits.ptMaxTrackSize.X);
  if (MovesRight(edge))
    result.Right = r.Left + clampSize(r.Width() + d.X, limits.ptMinTrackSize.X, limits.ptMaxTrackSize.X);
  if (MovesTop(edge))
    result.Top = r.Bottom - clampSize(r.Height() - d.Y, limits.ptMinTrackSize.Y, limits.ptMaxTrackSize.Y);
  if (MovesBottom(edge))
    result.Bottom = r.Top + clampSize(r.Height() + d.Y, limits.ptMinTrackSize.Y, limits.ptMaxTrackSize.Y);
  return result;
}

}  // namespace

void RunMoveSizeLoop(TWindowSystem& system, HWND window, UINT edge, TPoint startScreen) {
  TWindow* w = system.Find(window);
  // Maximized or minimized windows are left alone and get no enter or exit message.
  if (w == nullptr || (w->Style & (WS_MAXIMIZE | WS_MINIMIZE))) return;
  const TRect original = w->Rect;
  const MINMAXINFO limits = system.Positioner().MinMaxInfo(window);
  system.SendMessage(window, WM_ENTERSIZEMOVE, 0, 0);

  const auto place = [&](const TRect& r) {
    system.Positioner().SetWindowPos(window, 0, r.Left, r.Top, r.Width(), r.Height(),
                                     SWP_NOZORDER | SWP_NOACTIVATE | (edge == 0 ? SWP_NOSIZE : 0));
  };
  RunCaptureLoop(system, window, [&](const MSG& msg) {
    if (msg.hwnd == window && msg.message == WM_MOUSEMOVE) {
      // Each step starts from the original rectangle and the total pointer offset, so clamping at
      // one step does not build up into later ones.
      TRect r = Follow(original, edge, msg.pt - startScreen, limits);
      // lParam points at r, so the window's handler can change the rectangle before it is placed.
      system.SendMessage(window, edge == 0 ? WM_MOVING : WM_SIZING, edge, LPARAM(&r));
      place(r);
      return TCaptureStep::Handled;
    }
    if (msg.hwnd == window && msg.message == WM_LBUTTONUP) return TCaptureStep::Stop;
    // Escape is taken from any window, not only the one being moved.
    if (msg.message == WM_KEYDOWN && msg.wParam == WPARAM(VK_ESCAPE)) {
      place(original);
      return TCaptureStep::Stop;
    }
    return TCaptureStep::PassOn;
  });
  system.SendMessage(window, WM_EXITSIZEMOVE, 0, 0);
}
