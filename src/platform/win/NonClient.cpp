/*
 * Computes the classic frame from style bits and system metrics. DefaultClientRect removes border,
 * caption, edges and scroll bars in a fixed order. CaptionRect and CaptionButtonRect place the
 * caption and its buttons from the right end inward. DefaultHitTest sorts a point into one of
 * those areas, testing from the inside out. The scroll-bar areas come from TScrollBars, which
 * places them beside window.Client.
 */
#include "platform/win/NonClient.h"

#include "platform/win/Messages.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Window.h"

#include <algorithm>

namespace {

bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }
// Maximized and minimized windows keep WS_THICKFRAME but are treated as not sizable, so their
// border and size box report HTBORDER.
bool IsSizable(const TWindow& w) { return (w.Style & WS_THICKFRAME) && !(w.Style & (WS_MAXIMIZE | WS_MINIMIZE)); }

TRect Deflated(const TRect& r, int d) { return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }

// The caption buttons' size: a little smaller than the caption's button cell.
TSize ButtonSize(const TWindow& w) {
  const bool tool = w.ExStyle & WS_EX_TOOLWINDOW;
  return {FixedMetric(tool ? SM_CXSMSIZE : SM_CXSIZE) - 2, FixedMetric(tool ? SM_CYSMSIZE : SM_CYSIZE) - 4};
}

// The size of the corner zones of a sizing border, along each edge.
int CornerLength(int border) { return FixedMetric(SM_CXSIZE) + border; }

// Top and bottom rows are tested first, so a point in both the top row and the left column is
// decided by its X. Corner zones run CornerLength along each edge. For example, with border 4 and
// a metric of 18 the corner is 22, so a top-row point at X 10 gives HTTOPLEFT and one at X 30
// gives HTTOP.
int EdgeHit(const TWindow& w, TPoint p, int border) {
  const int width = w.Rect.Width();
  const int height = w.Rect.Height();
  const int corner = CornerLength(border);
  const bool left = p.X < border, right = p.X >= width - border, top = p.Y < border, bottom = p.Y >= height - border;
  if (top || bottom) {
    if (p.X < corner) return top ? HTTOPLEFT : HTBOTTOMLEFT;
    if (p.X >= width - corner) return top ? HTTOPRIGHT : HTBOTTOMRIGHT;
    return top ? HTTOP : HTBOTTOM;
  }
  if (left || right) {
    if (p.Y < corner) return left ? HTTOPLEFT : HTTOPRIGHT;
    if (p.Y >= height - corner) return left ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
    return left ? HTLEFT : HTRIGHT;
  }
  return HTNOWHERE;
}

}  // namespace

// A thick frame takes precedence over a dialog frame, which takes precedence over a thin border.
int FrameBorderWidth(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return FixedMetric(SM_CXFRAME);
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return FixedMetric(SM_CXDLGFRAME);
  if (style & WS_BORDER) return FixedMetric(SM_CXBORDER);
  return 0;
}

int CaptionHeight(DWORD style, DWORD exStyle) {
  if (!HasCaption(style)) return 0;
  return FixedMetric((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

// The insets go in this order: border, caption, client edge, static edge, then the bars off the
// right and bottom. The final clamps turn a frame larger than the window into an empty rect
// instead of an inverted one.
TRect DefaultClientRect(DWORD style, DWORD exStyle, const TRect& windowRect) {
  TRect r = Deflated(windowRect, FrameBorderWidth(style, exStyle));
  r.Top += CaptionHeight(style, exStyle);
  if (exStyle & WS_EX_CLIENTEDGE) r = Deflated(r, FixedMetric(SM_CXEDGE));
  if (exStyle & WS_EX_STATICEDGE) r = Deflated(r, FixedMetric(SM_CXBORDER));
  if (style & WS_VSCROLL) r.Right -= FixedMetric(SM_CXVSCROLL);
  if (style & WS_HSCROLL) r.Bottom -= FixedMetric(SM_CYHSCROLL);
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  return r;
}

TRect CaptionRect(const TWindow& window) {
  const int height = CaptionHeight(window.Style, window.ExStyle);
  if (height == 0) return {};
  const int border = FrameBorderWidth(window.Style, window.ExStyle);
  // The caption's last row is a line in the face colour between caption and client.
  return {border, border, window.Rect.Width() - border, border + height - 1};
}

// Buttons go leftward from the caption's right end. Close sits 2 pixels in, then a 2-pixel gap,
// then the maximize and minimize slots side by side. For example, with Right 196 and buttons 16
// wide, close is 178..194, maximize 160..176 and minimize 144..160. Both slots are reserved when
// either box style is set.
TRect CaptionButtonRect(const TWindow& window, int hit) {
  const TRect caption = CaptionRect(window);
  if (caption.IsEmpty() || !(window.Style & WS_SYSMENU)) return {};
  const bool tool = window.ExStyle & WS_EX_TOOLWINDOW;
  if (hit == HTSYSMENU) {
    if (tool) return {};
    const int size = std::min(caption.Height() - 2, FixedMetric(SM_CXSMICON));
    return TRect::FromSize(caption.Left + 2, caption.Top + (caption.Height() - size) / 2, size, size);
  }
  const TSize size = ButtonSize(window);
  const int top = caption.Top + (caption.Height() - size.cy) / 2;
  int x = caption.Right - 2 - size.cx;
  if (hit == HTCLOSE) return TRect::FromSize(x, top, size.cx, size.cy);
  x -= 2;
  const bool boxes = !tool && (window.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  if (boxes) {
    x -= size.cx;
    if (hit == HTMAXBUTTON) return (window.Style & WS_MAXIMIZEBOX) ? TRect::FromSize(x, top, size.cx, size.cy) : TRect{};
    x -= size.cx;
    if (hit == HTMINBUTTON) return (window.Style & WS_MINIMIZEBOX) ? TRect::FromSize(x, top, size.cx, size.cy) : TRect{};
    x -= 2;
  }
  // Help appears only when there are no minimize or maximize boxes.
  if (hit == HTHELP && (window.ExStyle & WS_EX_CONTEXTHELP) && !boxes) {
    x -= size.cx;
    return TRect::FromSize(x, top, size.cx, size.cy);
  }
  return {};
}

// The order of the tests settles overlaps: client, then a minimized top-level window as all
// caption, then the bars and size box, then the border band, then the caption.
int DefaultHitTest(const TWindow& window, TPoint p) {
  if (!window.Bounds().Contains(p)) return HTNOWHERE;
  if (window.Client.Contains(p)) return HTCLIENT;
  if ((window.Style & WS_MINIMIZE) && !window.IsChild()) return HTCAPTION;
  if (TScrollBars::BarRect(window, SB_VERT).Contains(p)) return HTVSCROLL;
  if (TScrollBars::BarRect(window, SB_HORZ).Contains(p)) return HTHSCROLL;
  if (TScrollBars::SizeBoxRect(window).Contains(p)) return IsSizable(window) ? HTGROWBOX : HTBORDER;

  const int border = FrameBorderWidth(window.Style, window.ExStyle);
  if (!Deflated(window.Bounds(), border).Contains(p))
    return IsSizable(window) ? EdgeHit(window, p, border) : HTBORDER;
  // The second test also takes the separator row at Bottom, which CaptionRect leaves out.
  if (CaptionRect(window).Contains(p) || (HasCaption(window.Style) && p.Y < CaptionRect(window).Bottom + 1)) {
    for (int button : {HTSYSMENU, HTCLOSE, HTMAXBUTTON, HTMINBUTTON, HTHELP})
      if (CaptionButtonRect(window, button).Contains(p)) return button;
    return HTCAPTION;
  }
  // Anything left inside the border, such as a client edge, counts as border.
  return HTBORDER;
}
