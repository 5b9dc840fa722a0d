// TWindowPositioner: where windows are and whether they show. SetWindowPos
// with its Win32 protocol (WM_WINDOWPOSCHANGING, whose handler may change the
// WINDOWPOS; WM_NCCALCSIZE deciding the client area; WM_WINDOWPOSCHANGED,
// whose default handling sends WM_MOVE and WM_SIZE), ShowWindow with the
// minimised and maximised states, placements, window regions, and keeping
// the display's native windows in step with top-level windows.
#pragma once

#include "platform/gfx/Region.h"
#include "platform/win/WinStructs.h"

#include <optional>

class TWindowSystem;
struct TWindow;

class TWindowPositioner {
public:
  explicit TWindowPositioner(TWindowSystem& system) : FSystem(system) {}

  bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
  bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint);
  // Returns whether the window was visible before.
  bool ShowWindow(HWND window, int command);
  bool GetWindowPlacement(HWND window, WINDOWPLACEMENT& placement) const;
  bool SetWindowPlacement(HWND window, const WINDOWPLACEMENT& placement);
  // The window takes its own copy; no shape means the whole rectangle.
  bool SetWindowRgn(HWND window, std::optional<TRegion> shape, bool redraw);

  // Asks the window for its client area (WM_NCCALCSIZE without valid-area
  // rectangles) at creation.
  void InitialClientArea(TWindow& window);
  // The window's size limits and maximised placement after WM_GETMINMAXINFO.
  MINMAXINFO MinMaxInfo(HWND window);
  // The rectangle a maximised window takes (parent client coordinates).
  TRect MaximizedRect(HWND window);

private:
  void Normalize(const TWindow& window, WINDOWPOS& pos) const;
  TRect CalcClient(HWND window, const TRect& newRect, WINDOWPOS& pos);
  void SyncNative(TWindow& window, bool moved, bool sized, bool zChanged);
  void InvalidateAfterChange(HWND window, const TRect& oldRect, bool wasVisible, bool changed);
  void Minimize(HWND window, bool activate);
  void Maximize(HWND window, bool activate);
  void Restore(HWND window, bool activate);
  void ShowState(HWND window, bool activate);
  void ApplyStateRect(HWND window, const TRect& rect);

  TWindowSystem& FSystem;
};
