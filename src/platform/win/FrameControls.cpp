/*
 * Draws classic 3-D edges and frame controls from system colours onto a TDC. DrawEdge draws one
 * one-pixel Ring for the outer edge and one for the inner, each with colours from OuterColors or
 * InnerColors. DrawFrameControl draws a push face through DrawEdge, then a caption or arrow glyph
 * moved by the pushed offset that PushFace returns, or it draws a check box, a radio button or a
 * size grip on its own. DrawGlyph runs each glyph once in the text colour, or twice for the
 * embossed inactive look.
 */
#include "platform/win/FrameControls.h"

#include "platform/gfx/SystemColors.h"

#include <algorithm>

namespace {

// Colours are looked up by system colour index on every call, so a change to the system colours
// shows on the next paint.
void Fill(TDC& dc, const TRect& r, int colorIndex) { dc.FillRect(r, GetSysColor(colorIndex)); }
// A horizontal run of width pixels, one pixel high, starting at (x, y).
void Dot(TDC& dc, int x, int y, int width, COLORREF color) { dc.FillRect(TRect::FromSize(x, y, width, 1), color); }

struct TRingColors {
  int TopLeft;
  int BottomRight;
};

// Draws one one-pixel ring on the chosen sides and shrinks `r` past it. The
// bottom and right lines own the far corners, as the classic look has it.
void Ring(TDC& dc, TRect& r, UINT sides, TRingColors colors) {
  // Top and left stop one pixel short of the far edge, so the bottom-right and top-right corner
  // pixels take the bottom and right colour.
  if (sides & BF_TOP) Fill(dc, {r.Left, r.Top, r.Right - 1, r.Top + 1}, colors.TopLeft);
  if (sides & BF_LEFT) Fill(dc, {r.Left, r.Top, r.Left + 1, r.Bottom - 1}, colors.TopLeft);
  if (sides & BF_BOTTOM) Fill(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, colors.BottomRight);
  if (sides & BF_RIGHT) Fill(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, colors.BottomRight);
  // Shrinking happens after all four lines are drawn, so each line is placed against the rectangle
  // the ring started with.
  if (sides & BF_LEFT) ++r.Left;
  if (sides & BF_TOP) ++r.Top;
  if (sides & BF_RIGHT) --r.Right;
  if (sides & BF_BOTTOM) --r.Bottom;
}

// BF_MONO wins over BF_FLAT, and both ignore the edge kind; for raised edges BF_SOFT swaps the
// top-left light for the brighter highlight.
TRingColors OuterColors(UINT edge, UINT flags) {
  if (flags & BF_MONO) return {COLOR_WINDOWFRAME, COLOR_WINDOWFRAME};
  if (flags & BF_FLAT) return {COLOR_3DSHADOW, COLOR_3DSHADOW};
  if (edge & BDR_RAISEDOUTER) return {(flags & BF_SOFT) ? COLOR_3DHILIGHT : COLOR_3DLIGHT, COLOR_3DDKSHADOW};
  // Any outer edge that is not raised is drawn sunken: shadow at top-left, highlight at
  // bottom-right.
  return {COLOR_3DSHADOW, COLOR_3DHILIGHT};
}

TRingColors InnerColors(UINT edge, UINT flags) {
  // Mono and flat edges have an inner ring in the face colour, so only the outer line shows while
  // the inner pixel is still used up.
  if (flags & (BF_MONO | BF_FLAT)) return {COLOR_3DFACE, COLOR_3DFACE};
  if (edge & BDR_RAISEDINNER) return {(flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_3DHILIGHT, COLOR_3DSHADOW};
  return {COLOR_3DDKSHADOW, COLOR_3DLIGHT};
}

// The face of a push button in its state; returns the glyph's offset.
int PushFace(TDC& dc, const TRect& rect, UINT state) {
  TRect r = rect;
  // A checked button is drawn pressed just like a pushed one.
  const bool pushed = state & (DFCS_PUSHED | DFCS_CHECKED);
  if (state & DFCS_FLAT) {
    Fill(dc, r, COLOR_3DFACE);
    dc.FrameRect(r, GetSysColor(COLOR_3DSHADOW));
  } else {
    // A pushed face is sunken and soft; BF_MIDDLE fills the inside, so the caller only has to draw
    // the glyph.
    DrawEdge(dc, r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | (pushed ? BF_SOFT : 0));
  }
  // The glyph moves one pixel down and right when pressed, which makes it look pushed in.
  return pushed ? 1 : 0;
}

// --- glyphs, drawn in `color` inside `box`

void ArrowGlyph(TDC& dc, const TRect& box, UINT direction, COLORREF color) {
  const int size = std::min(box.Width(), box.Height());
  // Example: a 16-pixel box gives depth (32+4)/9 = 4 rows, 1, 3, 5 and 7 pixels wide, centred on
  // cx = Left+7.
  const int depth = std::max(1, (size * 2 + 4) / 9);
  const int cx = box.Left + (box.Width() - 1) / 2;
  const int cy = box.Top + (box.Height() - 1) / 2;
  for (int i = 0; i < depth; ++i) {
    const int half = i;
    switch (direction) {
      // The rows widen downward, so the point faces up; the down case below starts at the bottom
      // and widens upward.
      case DFCS_SCROLLUP: Dot(dc, cx - half, cy - depth / 2 + i, 2 * half + 1, color); break;
      case DFCS_SCROLLDOWN:
      // The combo box drop button uses the down arrow.
      case DFCS_SCROLLCOMBOBOX: Dot(dc, cx - half, cy + depth / 2 - i, 2 * half + 1, color); break;
      // Left and right arrows are drawn as columns, using the same widening pattern turned
      // sideways.
      case DFCS_SCROLLLEFT: dc.FillRect(TRect::FromSize(cx - depth / 2 + i, cy - half, 1, 2 * half + 1), color); break;
      case DFCS_SCROLLRIGHT: dc.FillRect(TRect::FromSize(cx + depth / 2 - i, cy - half, 1, 2 * half + 1), color); break;
      default: break;
    }
  }
}

void CaptionGlyph(TDC& dc, const TRect& box, UINT glyph, COLORREF color) {
  // Six pixels are kept as margin, with at least 4 for the glyph; a 16-pixel box gives s = 10.
  const int s = std::max(4, std::min(box.Width(), box.Height()) - 6);
  const int x = box.Left + (box.Width() - s) / 2;
  const int y = box.Top + (box.Height() - s) / 2;
  switch (glyph) {
    case DFCS_CAPTIONCLOSE:
      for (int i = 0; i < s; ++i) {
        // Each diagonal dot is two pixels wide, which makes the strokes of the X thicker.
        Dot(dc, x + i, y + i, 2, color);
        Dot(dc, x + s - 1 - i, y + i, 2, color);
      }
      break;
    case DFCS_CAPTIONMIN: dc.FillRect({x, y + s - 2, x + s - 2, y + s}, color); break;
    case DFCS_CAPTIONMAX:
      dc.FrameRect({x, y, x + s + 1, y + s}, color);
      // The thicker top bar is the title bar of the window outline.
      dc.FillRect({x, y, x + s + 1, y + 2}, color);
      break;
    case DFCS_CAPTIONRESTORE: {
      // For s = 10, b = 6: a back window at the upper right and a front window at the lower left
      // that overlap.
      const int b = s * 2 / 3;
      dc.FrameRect({x + s - b + 1, y, x + s + 1, y + b}, color);
      dc.FillRect({x + s - b + 1, y, x + s + 1, y + 2}, color);
      // The front window's area is filled with the face colour first, so the back window's lines
      // do not show through it.
      Fill(dc, {x, y + s - b, x + b, y + s}, COLOR_3DFACE);
      dc.FrameRect({x, y + s - b, x + b, y + s}, color);
      dc.FillRect({x, y + s - b, x + b, y + s - b + 2}, color);
      break;
    }
    case DFCS_CAPTIONHELP: {
      const int m = x + s / 2;
      dc.FillRect({m - 2, y, m + 2, y + 2}, color);
      dc.FillRect({m + 1, y + 1, m + 3, y + s / 2}, color);
      dc.FillRect({m - 1, y + s / 2 - 1, m + 1, y + s - 3}, color);
      dc.FillRect({m - 1, y + s - 2, m + 1, y + s}, color);
      break;
    }
    default: break;
  }
}

// A glyph in the text colour, or embossed grey when inactive.
template <typename TGlyphFn>
void DrawGlyph(TDC& dc, const TRect& box, UINT state, TGlyphFn glyph) {
  if (state & DFCS_INACTIVE) {
    // The highlight copy goes one pixel down and right, and the shadow copy is drawn over it,
    // giving the etched look of disabled glyphs.
    glyph(dc, box.Offset(1, 1), GetSysColor(COLOR_3DHILIGHT));
    glyph(dc, box, GetSysColor(COLOR_3DSHADOW));
  } else {
    glyph(dc, box, GetSysColor(COLOR_BTNTEXT));
  }
}

void SizeGrip(TDC& dc, const TRect& r) {
  Fill(dc, r, COLOR_3DFACE);
  // Diagonal ridges from the bottom-right corner: a light line and two shadow lines each.
  const int size = std::min(r.Width(), r.Height());
  // Ridges start every fourth pixel along the diagonal; for a 12-pixel grip d is 3, 7 and 11.
  for (int d = 3; d < size; d += 4) {
    for (int i = 0; i < d && i < size; ++i) {
      const int x = r.Right - d + i;
      const int y = r.Bottom - 1 - i;
      Dot(dc, x, y, 1, GetSysColor(COLOR_3DHILIGHT));
      // The two shadow pixels right of the light one are skipped where they would fall outside the
      // right edge.
      if (x + 1 < r.Right) Dot(dc, x + 1, y, 1, GetSysColor(COLOR_3DSHADOW));
      if (x + 2 < r.Right) Dot(dc, x + 2, y, 1, GetSysColor(COLOR_3DSHADOW));
    }
  }
}

void CheckBox(TDC& dc, const TRect& rect, UINT state) {
  TRect r = rect;
  // BF_ADJUST shrinks r to the inside of the sunken edge, so the fill and the tick stay inside the
  // border.
  DrawEdge(dc, r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  // A pushed or inactive box gets the face colour, which shows that it is not taking input.
  Fill(dc, r, (state & (DFCS_INACTIVE | DFCS_PUSHED)) ? COLOR_3DFACE : COLOR_WINDOW);
  if (!(state & DFCS_CHECKED)) return;
  const COLORREF color = GetSysColor((state & DFCS_INACTIVE) ? COLOR_3DSHADOW : COLOR_WINDOWTEXT);
  // The tick is 7 pixels wide and centred in what is left inside the edge.
  const int x = r.Left + (r.Width() - 7) / 2;
  const int y = r.Top + (r.Height() - 7) / 2;
  static constexpr int kTop[7] = {2, 3, 4, 3, 2, 1, 0};  // a tick: down, then up to the right
  for (int i = 0; i < 7; ++i) dc.FillRect(TRect::FromSize(x + i, y + kTop[i], 1, 3), color);
}

void RadioButton(TDC& dc, const TRect& r, UINT state) {
  // SaveDC and RestoreDC(-1) put back the caller's pen and brush after the selections below.
  dc.SaveDC();
  dc.SelectPen({PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW)});
  dc.SelectBrush({BS_SOLID, GetSysColor((state & DFCS_INACTIVE) ? COLOR_3DFACE : COLOR_WINDOW)});
  dc.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
  if (state & DFCS_CHECKED) {
    // The dot is a third of the width, at least 2; a 13-pixel button gives a 4-pixel dot.
    const int d = std::max(2, r.Width() / 3);
    dc.SelectPen({PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT)});
    dc.SelectBrush({BS_SOLID, GetSysColor(COLOR_WINDOWTEXT)});
    const int x = r.Left + (r.Width() - d) / 2;
    const int y = r.Top + (r.Height() - d) / 2;
    dc.Ellipse(x, y, x + d, y + d);
  }
  dc.RestoreDC(-1);
}

}  // namespace

bool DrawEdge(TDC& dc, TRect& rect, UINT edge, UINT flags) {
  // The edges are drawn on a copy, so the caller's rectangle changes only when BF_ADJUST asks for
  // it.
  TRect r = rect;
  const UINT sides = flags & BF_RECT;
  // The outer ring is drawn first, so the inner ring lies one pixel inside it.
  if (edge & BDR_OUTER) Ring(dc, r, sides, OuterColors(edge, flags));
  if (edge & BDR_INNER) Ring(dc, r, sides, InnerColors(edge, flags));
  if (flags & BF_MIDDLE) Fill(dc, r, COLOR_3DFACE);
  if (flags & BF_ADJUST) rect = r;
  return true;
}

bool DrawFrameControl(TDC& dc, const TRect& rect, UINT type, UINT state) {
  // An empty rectangle draws nothing and reports failure.
  if (rect.IsEmpty()) return false;
  // The low byte picks the glyph or button kind; it strips flags such as DFCS_INACTIVE and
  // DFCS_PUSHED so they cannot change the selection.
  const UINT kind = state & 0xFF;
  switch (type) {
    case DFC_BUTTON:
      // The push bit is tested on the full state; a non-push button whose kind has the radio bit
      // set is a radio button, and anything else is a check box.
      if (state & DFCS_BUTTONPUSH) PushFace(dc, rect, state);
      else if (kind & DFCS_BUTTONRADIO) RadioButton(dc, rect, state);
      else CheckBox(dc, rect, state);
      return true;
    case DFC_CAPTION: {
      const int shift = PushFace(dc, rect, state);
      DrawGlyph(dc, rect.Offset(shift, shift), state,
                [kind](TDC& d, const TRect& box, COLORREF color) { CaptionGlyph(d, box, kind, color); });
      return true;
    }
    case DFC_SCROLL: {
      if (kind == DFCS_SCROLLSIZEGRIP) {
        SizeGrip(dc, rect);
        return true;
      }
      const int shift = PushFace(dc, rect, state);
      DrawGlyph(dc, rect.Offset(shift, shift), state,
                [kind](TDC& d, const TRect& box, COLORREF color) { ArrowGlyph(d, box, kind, color); });
      return true;
    }
    default:
      // Other types, DFC_MENU among them, are not drawn and return false.
      return false;
  }
}
