// TScrollBars: the native scroll bars of windows with WS_VSCROLL/WS_HSCROLL.
// The scroll-info API (SetScrollInfo and friends, with Win32 clamping; a bar
// whose range stops needing it hides, or is disabled with
// SIF_DISABLENOSCROLL), GetScrollBarInfo, the bars' places in the frame
// (between the client area and the border), their classic drawing, and the
// mouse: a press on an arrow or the track sends WM_VSCROLL/WM_HSCROLL with
// SB_LINEUP/SB_LINEDOWN/SB_PAGEUP/SB_PAGEDOWN and repeats on a timer while the
// button is held; dragging the thumb sends SB_THUMBTRACK with the track
// position and SB_THUMBPOSITION on release; every gesture ends with SB_ENDSCROLL.
#pragma once

#include "platform/gfx/DC.h"
#include "platform/win/NativeScrollBar.h"
#include "platform/win/WinStructs.h"

class TWindowSystem;
struct TWindow;

class TScrollBars {
public:
  explicit TScrollBars(TWindowSystem& system) : FSystem(system) {}

  int SetScrollInfo(HWND window, int bar, const SCROLLINFO& info, bool redraw);
  bool GetScrollInfo(HWND window, int bar, SCROLLINFO& info) const;
  int SetScrollPos(HWND window, int bar, int pos, bool redraw);  // returns the previous position
  int GetScrollPos(HWND window, int bar) const;
  bool SetScrollRange(HWND window, int bar, int min, int max, bool redraw);
  bool GetScrollRange(HWND window, int bar, int& min, int& max) const;
  bool ShowScrollBar(HWND window, int bar, bool show);
  bool EnableScrollBar(HWND window, UINT bar, UINT arrows);
  bool GetScrollBarInfo(HWND window, LONG object, SCROLLBARINFO& info) const;

  // Where a shown bar lies (window coordinates); empty when the style lacks it.
  static TRect BarRect(const TWindow& window, int bar);
  // The square where both bars meet (window coordinates), or empty.
  static TRect SizeBoxRect(const TWindow& window);
  static TScrollLayout LayoutOf(const TWindow& window, int bar);

  // Draws the window's bars (and the square between them) into its window context.
  void Paint(TDC& windowDc, const TWindow& window) const;
  // Redraws one bar at once.
  void Redraw(HWND window, int bar);
  // The mouse gesture that starts with a press at `screen` on a bar; returns
  // when the button is released or the capture is lost.
  void Track(HWND window, int bar, TPoint screen);

private:
  bool Valid(HWND window, int bar) const;
  void UpdateVisibility(HWND window, int bar);
  void PaintBar(TDC& dc, const TWindow& window, int bar) const;

  TWindowSystem& FSystem;
};
