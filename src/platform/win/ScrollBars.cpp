/*
 * Implements the scroll bars held as two TNativeScrollBar records in each TWindow. API calls find
 * the window, check the bar, change the record and, if asked, repaint the bar at once through a
 * window context. Bar geometry is derived from window.Client and the style bits, so ShowScrollBar
 * follows each style change with a frame recalculation. Track runs a modal loop that holds the
 * capture and sends scroll messages. It also updates the pressed part and track position that
 * PaintBar and GetScrollBarInfo read.
 */
#include "platform/win/ScrollBars.h"

#include "platform/gfx/Blit.h"
#include "platform/gfx/SystemColors.h"
#include "platform/win/FrameControls.h"
#include "platform/win/Messages.h"
#include "platform/win/MouseInput.h"
#include "platform/win/WindowPainter.h"
#include "platform/win/WindowPositioner.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace {

// Holding the mouse on an arrow or the track repeats after this, then at this pace.
constexpr UINT kRepeatDelay = 400;
constexpr UINT kRepeatInterval = 50;

// Lengths are measured along the bar: heights for SB_VERT, widths for SB_HORZ.
int ArrowSize(int bar) { return FixedMetric(bar == SB_VERT ? SM_CYVSCROLL : SM_CXHSCROLL); }
int FixedThumb(int bar) { return FixedMetric(bar == SB_VERT ? SM_CYVTHUMB : SM_CXHTHUMB); }
DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// Only arrows and page areas repeat, so Track never asks for Thumb. None and Thumb map to
// SB_ENDSCROLL.
int CommandFor(TScrollPart part) {
  switch (part) {
    case TScrollPart::LineUp: return SB_LINEUP;
    case TScrollPart::LineDown: return SB_LINEDOWN;
    case TScrollPart::PageUp: return SB_PAGEUP;
    case TScrollPart::PageDown: return SB_PAGEDOWN;
    default: return SB_ENDSCROLL;
  }
}

// The track's classic look: a checkerboard of the scroll-bar and highlight colours.
void PaintTrack(TDC& dc, const TRect& r) {
  if (r.IsEmpty()) return;
  TSurface pattern(r.Width(), r.Height());
  const TPixel face = PixelFromColorRef(GetSysColor(COLOR_SCROLLBAR));
  const TPixel light = PixelFromColorRef(GetSysColor(COLOR_3DHILIGHT));
  for (int y = 0; y < r.Height(); ++y) {
    TPixel* row = pattern.Row(y);
    // The checker's phase comes from window coordinates, so separately painted pieces of a track
    // line up. For example, the pixel at window (10, 5) is odd and takes the scroll-bar colour.
    for (int x = 0; x < r.Width(); ++x) row[x] = ((x + y + r.Left + r.Top) & 1) ? face : light;
  }
  TDC source(pattern);
  BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), source, 0, 0, SRCCOPY);
}

}  // namespace

// Only SB_HORZ and SB_VERT have records. SB_CTL and SB_BOTH make the getters and setters return 0
// or false.
bool TScrollBars::Valid(HWND window, int bar) const {
  return FSystem.Find(window) != nullptr && (bar == SB_HORZ || bar == SB_VERT);
}

// --- geometry

TRect TScrollBars::BarRect(const TWindow& window, int bar) {
  if (!(window.Style & StyleBit(bar))) return {};
  const TRect& c = window.Client;
  // The vertical bar runs beside the client area and the horizontal bar below it, so the corner is
  // left to SizeBoxRect. Clipping to the bounds shrinks or empties a bar in a window too small for
  // it.
  const TRect r = bar == SB_VERT ? TRect{c.Right, c.Top, c.Right + FixedMetric(SM_CXVSCROLL), c.Bottom}
                                 : TRect{c.Left, c.Bottom, c.Right, c.Bottom + FixedMetric(SM_CYHSCROLL)};
  return r.Intersect(window.Bounds());
}

TRect TScrollBars::SizeBoxRect(const TWindow& window) {
  if ((window.Style & (WS_VSCROLL | WS_HSCROLL)) != (WS_VSCROLL | WS_HSCROLL)) return {};
  const TRect& c = window.Client;
  return TRect{c.Right, c.Bottom, c.Right + FixedMetric(SM_CXVSCROLL), c.Bottom + FixedMetric(SM_CYHSCROLL)}
      .Intersect(window.Bounds());
}

TScrollLayout TScrollBars::LayoutOf(const TWindow& window, int bar) {
  const TRect r = BarRect(window, bar);
  return window.ScrollBar(bar).Layout(bar == SB_VERT ? r.Height() : r.Width(), ArrowSize(bar), FixedThumb(bar));
}

// --- the scroll-info API

int TScrollBars::SetScrollInfo(HWND window, int bar, const SCROLLINFO& info, bool redraw) {
  if (!Valid(window, bar)) return 0;
  TNativeScrollBar& sb = FSystem.Find(window)->ScrollBar(bar);
  const bool wasScrollable = sb.IsScrollable();
  const int pos = sb.SetInfo(info);
  // Visibility changes only when range or page change, so a position-only call never shows or
  // hides the bar.
  if (info.fMask & (SIF_RANGE | SIF_PAGE)) {
    if (sb.IsScrollable()) {
      // Arrows are re-enabled only when the bar has just become scrollable or SIF_DISABLENOSCROLL
      // is given. Arrows disabled by EnableScrollBar therefore survive range changes on a bar that
      // stays scrollable.
      if (!wasScrollable || (info.fMask & SIF_DISABLENOSCROLL)) sb.SetDisabledArrows(ESB_ENABLE_BOTH);
      ShowScrollBar(window, bar, true);
    } else if (info.fMask & SIF_DISABLENOSCROLL) {
      sb.SetDisabledArrows(ESB_DISABLE_BOTH);
      ShowScrollBar(window, bar, true);
    } else {
      ShowScrollBar(window, bar, false);
    }
  }
  if (redraw) Redraw(window, bar);
  // This is the position after SetInfo's clamping. For example, range 0..99 with page 10 turns a
  // requested 95 into 90.
  return pos;
}

bool TScrollBars::GetScrollInfo(HWND window, int bar, SCROLLINFO& info) const {
  if (!Valid(window, bar)) return false;
  FSystem.Find(window)->ScrollBar(bar).GetInfo(info);
  return true;
}

int TScrollBars::SetScrollPos(HWND window, int bar, int pos, bool redraw) {
  if (!Valid(window, bar)) return 0;
  const int previous = FSystem.Find(window)->ScrollBar(bar).SetPos(pos);
  if (redraw) Redraw(window, bar);
  return previous;
}

int TScrollBars::GetScrollPos(HWND window, int bar) const {
  return Valid(window, bar) ? FSystem.Find(window)->ScrollBar(bar).Pos() : 0;
}

bool TScrollBars::SetScrollRange(HWND window, int bar, int min, int max, bool redraw) {
  // The span is computed in 64 bits so it cannot wrap. For example, min -1 with max INT32_MAX
  // gives 2^31 and is refused. The range then goes through SetScrollInfo, so the usual show, hide
  // and clamp rules apply.
  if (!Valid(window, bar) || int64_t(max) - min > INT32_MAX) return false;
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = min;
  info.nMax = max;
  SetScrollInfo(window, bar, info, redraw);
  return true;
}

bool TScrollBars::GetScrollRange(HWND window, int bar, int& min, int& max) const {
  if (!Valid(window, bar)) return false;
  const TNativeScrollBar& sb = FSystem.Find(window)->ScrollBar(bar);
  min = sb.Min();
  max = sb.Max();
  return true;
}

bool TScrollBars::ShowScrollBar(HWND window, int bar, bool show) {
  TWindow* w = FSystem.Find(window);
  // SB_BOTH is accepted here and switches both style bits.
  if (w == nullptr || bar < SB_HORZ || bar > SB_BOTH || bar == SB_CTL) return false;
  const DWORD bits = bar == SB_BOTH ? (WS_VSCROLL | WS_HSCROLL) : StyleBit(bar);
  const DWORD style = show ? (w->Style | bits) : (w->Style & ~bits);
  // An unchanged style reports success without touching the frame.
  if (style == w->Style) return true;
  w->Style = style;
  // SWP_FRAMECHANGED has the frame and client area recomputed for the new bars without moving,
  // sizing, reordering or activating the window.
  FSystem.Positioner().SetWindowPos(window, 0, 0, 0, 0, 0,
                                    SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

bool TScrollBars::EnableScrollBar(HWND window, UINT bar, UINT arrows) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr || bar > SB_BOTH || bar == SB_CTL) return false;
  for (int b : {SB_HORZ, SB_VERT}) {
    if (bar != SB_BOTH && int(bar) != b) continue;
    // SetDisabledArrows keeps only the two arrow bits.
    w->ScrollBar(b).SetDisabledArrows(arrows);
    Redraw(window, b);
  }
  return true;
}

bool TScrollBars::GetScrollBarInfo(HWND window, LONG object, SCROLLBARINFO& info) const {
  const TWindow* w = FSystem.Find(window);
  const int bar = object == OBJID_VSCROLL ? SB_VERT : object == OBJID_HSCROLL ? SB_HORZ : -1;
  if (w == nullptr || bar < 0) return false;
  // Resetting the whole record also restores cbSize and clears values from any earlier call.
  info = SCROLLBARINFO();
  const TRect r = BarRect(*w, bar);
  // A bar missing from the style still succeeds, reporting only the invisible state.
  if (r.IsEmpty()) {
    info.rgstate[0] = STATE_SYSTEM_INVISIBLE;
    return true;
  }
  const TNativeScrollBar& sb = w->ScrollBar(bar);
  const TScrollLayout layout = LayoutOf(*w, bar);
  // The bar rectangle goes to screen coordinates, while the button and thumb values stay relative
  // to its start.
  info.rcScrollBar = r.Offset(FSystem.Tree().ScreenOrigin(*w));
  info.dxyLineButton = layout.Arrow;
  info.xyThumbTop = layout.HasThumb ? layout.ThumbStart : 0;
  info.xyThumbBottom = layout.HasThumb ? layout.ThumbStart + layout.ThumbSize : 0;
  if (sb.IsDisabled()) info.rgstate[0] |= STATE_SYSTEM_UNAVAILABLE;
  if (!FSystem.Tree().IsVisible(*w)) info.rgstate[0] |= STATE_SYSTEM_INVISIBLE;
  if (!layout.HasThumb) info.rgstate[3] |= STATE_SYSTEM_INVISIBLE;
  // TScrollPart's values after None match rgstate's indices 1 to 5, so the pressed part indexes
  // the array directly; the thumb is index 3.
  if (sb.PressedPart() != TScrollPart::None) info.rgstate[int(sb.PressedPart())] |= STATE_SYSTEM_PRESSED;
  return true;
}

// --- drawing

void TScrollBars::PaintBar(TDC& dc, const TWindow& window, int bar) const {
  const TRect r = BarRect(window, bar);
  if (r.IsEmpty()) return;
  const bool vertical = bar == SB_VERT;
  const TNativeScrollBar& sb = window.ScrollBar(bar);
  const TScrollLayout layout = LayoutOf(window, bar);
  // along turns a span along the bar into a rect across the bar's full thickness.
  const auto along = [&](int from, int to) {
    return vertical ? TRect{r.Left, r.Top + from, r.Right, r.Top + to} : TRect{r.Left + from, r.Top, r.Left + to, r.Bottom};
  };
  const auto arrowState = [&](TScrollPart part, UINT disabledBit) {
    UINT state = 0;
    if (sb.PressedPart() == part) state |= DFCS_PUSHED | DFCS_FLAT;
    if (sb.DisabledArrows() & disabledBit) state |= DFCS_INACTIVE;
    return state;
  };
  const int length = layout.Length;
  DrawFrameControl(dc, along(0, layout.Arrow), DFC_SCROLL,
                   (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | arrowState(TScrollPart::LineUp, ESB_DISABLE_LTUP));
  DrawFrameControl(dc, along(length - layout.Arrow, length), DFC_SCROLL,
                   (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | arrowState(TScrollPart::LineDown, ESB_DISABLE_RTDN));
  // The track is drawn first, then the pressed page area, then the thumb on top. A bar without a
  // thumb shows only arrows and track.
  const TRect track = along(layout.Arrow, length - layout.Arrow);
  PaintTrack(dc, track);
  if (!layout.HasThumb) return;
  const int thumbEnd = layout.ThumbStart + layout.ThumbSize;
  if (sb.PressedPart() == TScrollPart::PageUp) dc.FillRect(along(layout.Arrow, layout.ThumbStart), GetSysColor(COLOR_3DDKSHADOW));
  if (sb.PressedPart() == TScrollPart::PageDown) dc.FillRect(along(thumbEnd, length - layout.Arrow), GetSysColor(COLOR_3DDKSHADOW));
  TRect thumb = along(layout.ThumbStart, thumbEnd);
  DrawEdge(dc, thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

void TScrollBars::Paint(TDC& windowDc, const TWindow& window) const {
  PaintBar(windowDc, window, SB_VERT);
  PaintBar(windowDc, window, SB_HORZ);
  const TRect box = SizeBoxRect(window);
  // The square where both bars meet is plain face colour.
  if (!box.IsEmpty()) windowDc.FillRect(box, GetSysColor(COLOR_3DFACE));
}

void TScrollBars::Redraw(HWND window, int bar) {
  TWindow* w = FSystem.Find(window);
  // Nothing is drawn for an invisible window or a hidden bar.
  if (w == nullptr || !FSystem.Tree().IsVisible(*w) || BarRect(*w, bar).IsEmpty()) return;
  HDC dc = FSystem.Painter().GetWindowDC(window);
  PaintBar(*dc, *w, bar);
  FSystem.Painter().ReleaseDC(window, dc);
}

// --- the mouse

void TScrollBars::Track(HWND window, int bar, TPoint screen) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return;
  TNativeScrollBar* sb = &w->ScrollBar(bar);
  // Each call looks the window up again, so the pointer still maps correctly if the window moves
  // or resizes during the gesture.
  const auto offsetOf = [&](TPoint point) {
    const TWindow& tw = *FSystem.Find(window);
    const TRect r = BarRect(tw, bar).Offset(FSystem.Tree().ScreenOrigin(tw));
    return bar == SB_VERT ? point.Y - r.Top : point.X - r.Left;
  };
  const TScrollPart part = TNativeScrollBar::PartAt(LayoutOf(*w, bar), offsetOf(screen));
  const UINT disabled = sb->DisabledArrows();
  // No gesture starts when a press misses every part, hits a fully disabled bar, or hits a
  // disabled arrow. The page areas next to a disabled arrow still work.
  if (part == TScrollPart::None || sb->IsDisabled() || (part == TScrollPart::LineUp && (disabled & ESB_DISABLE_LTUP)) ||
      (part == TScrollPart::LineDown && (disabled & ESB_DISABLE_RTDN)))
    return;

  const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
  const auto send = [&](int code, int pos) { FSystem.SendMessage(window, message, MAKEWPARAM(code, pos), 0); };
  // currentBar returns null once a handler has destroyed the window. The loop and the cleanup use
  // it to stop touching the record.
  const auto currentBar = [&]() -> TNativeScrollBar* {
    TWindow* tw = FSystem.Find(window);
    return tw != nullptr ? &tw->ScrollBar(bar) : nullptr;
  };
  TPoint pointer = screen;
  // grab is the pointer's offset into the thumb, and it is kept while dragging. For example, a
  // thumb at 40 pressed at 47 gives 7, and moving the pointer to 60 asks for a thumb starting at
  // 53.
  const int grab = offsetOf(screen) - LayoutOf(*w, bar).ThumbStart;

  // Whatever happens inside the loop, the timer and the capture go at the end.
  struct TGestureEnd {
    TWindowSystem& System;
    TTimerList::TSystemTimerId Timer = 0;
    ~TGestureEnd() {
      if (Timer != 0) System.Timers().KillSystem(Timer);
    }
  } gesture{FSystem};

  sb->SetPressedPart(part);
  if (part == TScrollPart::Thumb) {
    sb->SetTracking(true);
    // The drag starts from the current position, so a move only sends once the position really
    // changes.
    sb->SetTrackPos(sb->Pos());
    Redraw(window, bar);
  } else {
    // Each repeat sends the command only while the pointer is still over the pressed part. Leaving
    // the part shows it released, and coming back resumes. On a page area the thumb moves toward
    // the pointer, so repeating stops once the thumb reaches it.
    const auto step = [&, part] {
      TNativeScrollBar* current = currentBar();
      if (current == nullptr) return;
      const bool over = TNativeScrollBar::PartAt(LayoutOf(*FSystem.Find(window), bar), offsetOf(pointer)) == part;
      current->SetPressedPart(over ? part : TScrollPart::None);
      if (over) send(CommandFor(part), 0);
      Redraw(window, bar);
    };
    Redraw(window, bar);
    // The first command goes out on the press. The timer waits kRepeatDelay once, then resets
    // itself to kRepeatInterval before each later step.
    send(CommandFor(part), 0);
    gesture.Timer = FSystem.Timers().SetSystem(kRepeatDelay, FSystem.Now(), [&, step] {
      FSystem.Timers().ResetSystem(gesture.Timer, kRepeatInterval, FSystem.Now());
      step();
    });
  }
  // Holding the capture keeps the loop running, and losing it to another window ends the gesture.
  FSystem.Mouse().SetCapture(window);

  MSG msg;
  while (FSystem.Mouse().GetCapture() == window && currentBar() != nullptr) {
    if (!FSystem.PeekMessage(msg, 0, 0, 0, PM_REMOVE)) {
      FSystem.WaitMessage();
      continue;
    }
    // WM_QUIT is posted again so the enclosing message loop still sees it.
    if (msg.message == WM_QUIT) {
      FSystem.PostQuitMessage(int(msg.wParam));
      break;
    }
    if (msg.hwnd == window && msg.message == WM_LBUTTONUP) {
      // Only the low 16 bits of the track position fit in wParam's high word. The full value stays
      // readable as nTrackPos.
      if (part == TScrollPart::Thumb) send(SB_THUMBPOSITION, currentBar() ? currentBar()->TrackPos() : 0);
      break;
    }
    // Mouse moves to the window are handled here and never dispatched. SB_THUMBTRACK goes out only
    // when the clamped position changes, and repeats read pointer on their next step.
    if (msg.hwnd == window && msg.message == WM_MOUSEMOVE) {
      pointer = msg.pt;
      if (part == TScrollPart::Thumb) {
        TNativeScrollBar* current = currentBar();
        const int pos = current->PosFromThumb(LayoutOf(*FSystem.Find(window), bar), offsetOf(pointer) - grab);
        if (pos != current->TrackPos()) {
          current->SetTrackPos(pos);
          Redraw(window, bar);
          send(SB_THUMBTRACK, pos);
        }
      }
      continue;
    }
    // Other messages are dispatched normally, so the application keeps painting during the
    // gesture.
    FSystem.TranslateMessage(msg);
    FSystem.DispatchMessage(msg);
  }

  // The pressed state is cleared first. SB_ENDSCROLL and the final repaint happen only if the
  // window still exists.
  if (TNativeScrollBar* current = currentBar()) {
    current->SetTracking(false);
    current->SetPressedPart(TScrollPart::None);
  }
  if (FSystem.Mouse().GetCapture() == window) FSystem.Mouse().ReleaseCapture();
  if (currentBar() != nullptr) {
    send(SB_ENDSCROLL, 0);
    Redraw(window, bar);
  }
}
