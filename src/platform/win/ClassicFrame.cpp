/*
 * Paints the classic non-client frame in the order border, caption, client edge, scroll bars. Each
 * part works out its rectangles from the window's styles and frame helpers.
 */
#include "platform/win/ClassicFrame.h"

#include "platform/gfx/Font.h"
#include "platform/gfx/SystemColors.h"
#include "platform/gfx/TextFormat.h"
#include "platform/win/FrameControls.h"
#include "platform/win/Messages.h"
#include "platform/win/NonClient.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Window.h"

#include <algorithm>

namespace {

COLORREF Blend(COLORREF from, COLORREF to, int step, int steps) {
  // Linear blend of each channel. Example: from 0 to 200 at step 50 of 100 gives 100. max(1,
  // steps) covers a one-pixel caption, where steps is 0.
  const auto mix = [&](uint8_t a, uint8_t b) { return uint8_t(a + (int(b) - int(a)) * step / std::max(1, steps)); };
  return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)), mix(GetBValue(from), GetBValue(to)));
}

void PaintBorder(TDC& dc, const TWindow& w) {
  TRect r = w.Bounds();
  const int border = FrameBorderWidth(w.Style, w.ExStyle);
  if (border == 0) return;
  // A one-pixel border on a window with neither a thick frame nor a dialog frame is a plain line
  // in the frame color.
  if (border == FixedMetric(SM_CXBORDER) && !(w.Style & (WS_THICKFRAME | WS_DLGFRAME))) {
    dc.FrameRect(r, GetSysColor(COLOR_WINDOWFRAME));
    return;
  }
  DrawEdge(dc, r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  const int fillColor = (w.Style & WS_THICKFRAME) ? (w.NcActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : COLOR_3DFACE;
  // The raised edge covers the outer two pixels. Each further ring up to the border width is
  // filled, with the active or inactive border color for a sizing frame and the face color for
  // others.
  for (int i = 2; i < border; ++i) {
    dc.FrameRect(r, GetSysColor(fillColor));
    r = r.Inflate(-1, -1);
  }
}

void PaintCaptionText(TDC& dc, const TWindow& w, const TRect& area) {
  if (w.Text.empty() || area.IsEmpty()) return;
  TLogFont font;
  font.FaceName = "Tahoma";
  font.Height = -11;
  font.Weight = FW_BOLD;
  HFONT hfont;
  // When no font can be made, the caption is left without text.
  try {
    hfont = CreateFontIndirect(font);
  } catch (const std::exception&) {
    return;  // no usable font on this machine: the caption stays without text
  }
  TDCStateSaver saver(dc);
  dc.SelectFont(hfont);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(w.NcActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  TRect r = area;
  // Cut with an ellipsis when too long; DT_NOPREFIX shows '&' as it is.
  dc.DrawText(w.Text, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void PaintCaption(TDC& dc, const TWindow& w) {
  const TRect caption = CaptionRect(w);
  if (caption.IsEmpty()) return;
  const COLORREF from = GetSysColor(w.NcActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  const COLORREF to = GetSysColor(w.NcActive ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
  const int width = caption.Width();
  // One column at a time, with width - 1 steps, so the last column gets exactly `to`: for a width
  // of 101, x = 100 is step 100 of 100.
  for (int x = 0; x < width; ++x)
    dc.FillRect({caption.Left + x, caption.Top, caption.Left + x + 1, caption.Bottom}, Blend(from, to, x, width - 1));
  dc.FillRect({caption.Left, caption.Bottom, caption.Right, caption.Bottom + 1}, GetSysColor(COLOR_3DFACE));

  int textLeft = caption.Left + 2;
  const TRect icon = CaptionButtonRect(w, HTSYSMENU);
  if (!icon.IsEmpty()) {
    if (w.SmallIcon) dc.DrawIconEx(icon.Left, icon.Top, *w.SmallIcon, icon.Width(), icon.Height());
    textLeft = icon.Right + 2;
  }
  int textRight = caption.Right - 2;
  const bool maximized = w.Style & WS_MAXIMIZE;
  const std::pair<int, UINT> buttons[] = {{HTCLOSE, DFCS_CAPTIONCLOSE},
                                          {HTMAXBUTTON, maximized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX},
                                          {HTMINBUTTON, (w.Style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN},
                                          {HTHELP, DFCS_CAPTIONHELP}};
  // Each present button pulls the text's right end to 2 pixels left of it, and the button the user
  // holds down is drawn pushed.
  for (const auto& [hit, glyph] : buttons) {
    const TRect r = CaptionButtonRect(w, hit);
    if (r.IsEmpty()) continue;
    DrawFrameControl(dc, r, DFC_CAPTION, glyph | (w.PressedNcButton == hit ? DFCS_PUSHED : 0));
    textRight = std::min(textRight, r.Left - 2);
  }
  PaintCaptionText(dc, w, {textLeft, caption.Top, textRight, caption.Bottom});
}

void PaintClientEdge(TDC& dc, const TWindow& w) {
  if (w.ExStyle & WS_EX_CLIENTEDGE) {
    const int edge = FixedMetric(SM_CXEDGE);
    TRect r = w.Client;
    // Client excludes the scroll bars, so the sunken edge is widened to enclose them too.
    if (w.Style & WS_VSCROLL) r.Right += FixedMetric(SM_CXVSCROLL);
    if (w.Style & WS_HSCROLL) r.Bottom += FixedMetric(SM_CYHSCROLL);
    r = r.Inflate(edge, edge);
    DrawEdge(dc, r, EDGE_SUNKEN, BF_RECT);
  } else if (w.ExStyle & WS_EX_STATICEDGE) {
    TRect r = w.Client.Inflate(1, 1);
    DrawEdge(dc, r, BDR_SUNKENOUTER, BF_RECT);
  }
}

}  // namespace

// Later parts paint over earlier ones, so this order decides what shows where they overlap.
void PaintClassicFrame(TDC& dc, const TWindow& window, const TScrollBars& scrollBars) {
  PaintBorder(dc, window);
  PaintCaption(dc, window);
  PaintClientEdge(dc, window);
  scrollBars.Paint(dc, window);
}
