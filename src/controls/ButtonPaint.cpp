// TLuCustomButton's plain drawing: face, caption and glyph.
#include "controls/CustomButton.h"
#include "draw/CanvasHelpers.h"
#include "draw/KColor.h"

#include "platform/gfx/Color.h"
#include "platform/gfx/TextFormat.h"

#include <cmath>

namespace {

// HSL lightness is taken from the colour forced opaque, then scaled and rounded to nearest. At L
// 0.5 with scale 255, 127.5 rounds to 128.
uint8_t Lightness255(TPixel pixel, int scale) {
  float lightness = RGBtoHSL(TKColor(pixel) | 0xFF000000).L;
  return uint8_t(int(std::nearbyint(lightness * float(scale))));
}

TPixel Grey(uint8_t v) { return 0xFF000000u | (uint32_t(v) << 16) | (uint32_t(v) << 8) | v; }

// Alpha is ignored, so a key pixel matches whatever its alpha.
bool SameColor(TPixel a, TPixel b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

}  // namespace

// Each part paints over the one before, so the glyph ends up on top of the caption and the face.
void TLuCustomButton::PaintBuffer() {
  inherited::PaintBuffer();
  PaintFace();
  PaintText();
  PaintGlyph();
}

void TLuCustomButton::PaintFace() {
  TDC& dc = *Canvas().Handle();
  TRect border = GetBorderRect();
  TRect r = border;
  // A focused button or the active default gets a black outline, and everything else is drawn 1
  // pixel inside it.
  if (FocusFlag() || FActiveDefault) {
    DrawRect(dc, r, clBlack);
    r = r.Inflate(-1, -1);
  }
  FillRect(dc, r, GetColor());
  // A pressed button gets a flat shadow edge. Otherwise it gets a raised two-step edge: highlight
  // against black, then face colour against shadow.
  if (FState == kbsPressed) {
    DrawEdge(dc, r, clBtnShadow, clBtnShadow);
  } else {
    DrawEdge(dc, r, clBtnHighlight, clBlack);
    DrawEdge(dc, r.Inflate(-1, -1), GetColor(), clBtnShadow);
  }
  if (FocusFlag()) DrawFocusRect(dc, border.Inflate(-4, -4), clBtnShadow);
}

void TLuCustomButton::DrawCaption(TDC& dc, const TFont& font, TColor color, int dx, int dy) const {
  unsigned flags = FWordWrap ? unsigned(DT_WORDBREAK) : 0u;
  dc.SelectFont(font.Handle());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(COLORREF(color));
  TRect caption = GetCaptionRect();
  TSize text = dc.GetTextExtent(FCaption);
  // DT_CALCRECT measures the text at the caption's width when wrapping, or on one line otherwise.
  // The result is then centred in the caption rectangle: with a width of 80 and text 30 wide, the
  // text is offset by 25.
  TRect r{0, 0, FWordWrap ? caption.Width() : text.cx, text.cy};
  dc.DrawText(FCaption, r, flags | DT_CALCRECT);
  r = r.Offset((caption.Width() - r.Right) / 2, (caption.Height() - r.Bottom) / 2);
  r = r.Offset(caption.Left + dx, caption.Top + dy);
  dc.DrawText(FCaption, r, flags | DT_CENTER);
}

void TLuCustomButton::PaintText() {
  TDC& dc = *Canvas().Handle();
  TFont& font = PaintFont();
  // A disabled caption is drawn twice, in highlight 1 pixel down and right, then in shadow on top,
  // for an embossed look.
  if (GetEnabled()) return DrawCaption(dc, font, font.GetColor());
  DrawCaption(dc, font, clBtnHighlight, 1, 1);
  DrawCaption(dc, font, clBtnShadow);
}

void TLuCustomButton::PaintGlyph() {
  if (FGlyph->Empty()) return;
  TSize g = GlyphCellSize();
  TRect place = GetGlyphRect();
  TPoint dest{place.Left + (place.Width() - g.cx) / 2, place.Top + (place.Height() - g.cy) / 2};
  int sourceLeft = 0;
  // Cells are read from the left. Disabled with two or more glyphs moves on one cell, and pressed
  // with three or more moves on two more, so disabled and pressed together read from 3 cell
  // widths.
  if (FNumGlyphs > 1 && !GetEnabled()) sourceLeft += g.cx;
  if (FNumGlyphs > 2 && FState == kbsPressed) sourceLeft += 2 * g.cx;

  const TSurface& strip = FGlyph->Surface();
  // The key colour is read from the strip's bottom-left pixel.
  TPixel key = strip.GetPixel(0, strip.Height() - 1);
  bool grey = FBlackAndWhiteGlyph && !Hovered();
  bool dimmed = FNumGlyphs == 1 && !GetEnabled();
  TDC& dc = *Canvas().Handle();
  for (int y = 0; y < g.cy; ++y) {
    const TPixel* row = strip.Row(y) + sourceLeft;
    // Reading stops at the strip's right edge even if the cell would run past it.
    for (int x = 0; x < g.cx && sourceLeft + x < strip.Width(); ++x) {
      TPixel c = row[x];
      if (SameColor(c, key)) continue;
      if (grey) c = Grey(Lightness255(c, 255));
      // Lightness scaled to 0..50 plus 160 gives greys from 160 to 210, so the modulo never wraps.
      // At L 1 the grey is 210.
      if (dimmed) c = Grey(uint8_t((Lightness255(c, 50) + 160) % 256));
      // Checked again, because greying can turn a pixel into the key colour.
      if (SameColor(c, key)) continue;
      dc.SetPixel(dest.X + x, dest.Y + y, ColorRefFromPixel(c));
    }
  }
}
