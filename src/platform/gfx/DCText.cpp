// The text half of TDC: glyphs blended over the target in the text colour,
// the opaque background cell, underline, strike-out and prefix underlines.
// Placement comes from TextLayout, so what is measured is what is drawn.
#include "platform/gfx/DC.h"

#include "platform/gfx/Font.h"
#include "platform/gfx/RasterOps.h"
#include "platform/gfx/SystemColors.h"
#include "platform/gfx/TextFormat.h"
#include "platform/gfx/TextLayout.h"
#include "platform/text/Encoding.h"

namespace {

// When no font is selected, every text call uses the shared default GUI font.
HFONT FontOrDefault(const HFONT& selected) { return selected ? selected : DefaultGuiFont(); }

// Coverage laid over the target in `colour`; touched pixels become opaque.
void BlendGlyph(TSurface& target, const TRegion& drawable, TPoint topLeft, const TGlyph& glyph, COLORREF colour) {
  // The glyph box is clipped to the surface and then to each drawable rectangle. The coverage
  // pointer starts at the clipped corner inside the bitmap: for a glyph at (10, 5), 8 wide,
  // clipped to start at (12, 7), the offset is 2 * 8 + 2 = 18.
  const TRect box = TRect::FromSize(topLeft.X, topLeft.Y, glyph.Width, glyph.Height).Intersect(target.Bounds());
  if (box.IsEmpty()) return;
  // Only the colour bytes are kept. Each pixel's coverage is shifted into the top byte as alpha,
  // and zero coverage leaves the pixel untouched.
  const TPixel ink = PixelFromColorRef(colour) & ColorBytes;
  for (const TRect& clip : drawable.Rects()) {
    const TRect part = box.Intersect(clip);
    for (int y = part.Top; y < part.Bottom; ++y) {
      const uint8_t* coverage = glyph.Coverage.data() + size_t(y - topLeft.Y) * glyph.Width + (part.Left - topLeft.X);
      TPixel* pixel = target.Row(y) + part.Left;
      for (int x = part.Left; x < part.Right; ++x, ++coverage, ++pixel)
        if (*coverage) *pixel = ComposeOver((TPixel(*coverage) << 24) | ink, *pixel);
    }
  }
}

// PrefixUnderlinesOnly skips the background, the glyphs and the whole-line lines, and keeps only
// the underlines under prefixed characters.
enum class TLineParts { Everything, PrefixUnderlinesOnly };

// One laid-out line with its cell's top-left at (left, top), logical.
void DrawLine(TDC& dc, const TTextLine& line, TPoint cell, const TPlatformFont& font, TLineParts parts) {
  const TFontMetrics& m = font.Metrics();
  const int baseline = cell.Y + m.Ascent;
  const COLORREF textColor = ResolveColor(dc.GetTextColor());
  auto lineUnder = [&](int x, int width, int top, int thickness) {
    dc.FillRect(TRect::FromSize(x, top, width, thickness), textColor);
  };

  if (parts == TLineParts::Everything) {
    // The background cell is painted before the glyphs so that they blend over it. It spans the
    // line width and the font's full height.
    if (dc.GetBkMode() == OPAQUE) dc.FillRect(TRect::FromSize(cell.X, cell.Y, line.Width, m.Height()), dc.GetBkColor());
    for (const TPlacedChar& c : line.Chars) {
      if (IsControlChar(c.CodePoint)) continue;
      const TGlyph& glyph = font.Glyph(c.CodePoint);
      // BlendGlyph writes straight into the target, so the glyph origin is converted to surface
      // coordinates here. The lines go through FillRect, which takes logical coordinates.
      const TPoint origin = dc.ToSurface(TPoint{cell.X + c.X + glyph.Left, baseline - glyph.Top});
      BlendGlyph(dc.Target(), dc.DrawableRegion(), origin, glyph, textColor);
    }
    // The underline sits UnderlineTop rows below the baseline, and the strike-out sits
    // StrikeOutTop rows above it.
    if (font.LogFont().Underline) lineUnder(cell.X, line.Width, baseline + m.UnderlineTop, m.UnderlineThickness);
    if (font.LogFont().StrikeOut) lineUnder(cell.X, line.Width, baseline - m.StrikeOutTop, m.StrikeOutThickness);
  }
  // Prefix underlines are drawn in both modes, each under just its own character's advance.
  for (const TPlacedChar& c : line.Chars)
    if (c.Underlined) lineUnder(cell.X + c.X, c.Advance, baseline + m.UnderlineTop, m.UnderlineThickness);
}

}  // namespace

void TDC::TextOut(int x, int y, std::u16string_view text) {
  const HFONT font = FontOrDefault(Font());
  DrawLine(*this, LayOutRun(text, *font), TPoint{x, y}, *font, TLineParts::Everything);
}

void TDC::TextOutA(int x, int y, std::string_view gbk) { TextOut(x, y, GbkToUtf16(gbk)); }

int TDC::DrawText(std::u16string_view text, TRect& r, unsigned format) {
  const HFONT font = FontOrDefault(Font());
  const TTextLayout layout = LayOutText(text, *font, r, format);
  // DT_CALCRECT only measures: r grows from its top-left to the layout's size and nothing is
  // drawn. For example, a 120 x 32 layout with r at (10, 5) gives Right 130 and Bottom 37.
  if (format & DT_CALCRECT) {
    r.Right = r.Left + layout.Width;
    r.Bottom = r.Top + layout.Height;
    return layout.Height;
  }
  // The saver puts the clip back on return, so clipping to r lasts only for this call.
  TDCStateSaver saver(*this);
  if (!(format & DT_NOCLIP)) IntersectClipRect(r);
  const TLineParts parts = (format & DT_PREFIXONLY) ? TLineParts::PrefixUnderlinesOnly : TLineParts::Everything;
  for (const TTextLine& line : layout.Lines) DrawLine(*this, line, TPoint{line.Left, line.Top}, *font, parts);
  // The result is the distance from r's top to the layout's bottom.
  return layout.Bottom - r.Top;
}

int TDC::DrawTextA(std::string_view gbk, TRect& r, unsigned format) { return DrawText(GbkToUtf16(gbk), r, format); }

TSize TDC::GetTextExtent(std::u16string_view text) {
  const HFONT font = FontOrDefault(Font());
  // The width comes from laying the text out as a single run. The height is always the font's full
  // cell, even for empty text.
  return {LayOutRun(text, *font).Width, font->Metrics().Height()};
}

TSize TDC::GetTextExtentA(std::string_view gbk) { return GetTextExtent(GbkToUtf16(gbk)); }

TTextMetric TDC::GetTextMetrics() {
  const HFONT font = FontOrDefault(Font());
  const TFontMetrics& m = font->Metrics();
  TTextMetric tm;
  tm.Height = m.Height();
  tm.Ascent = m.Ascent;
  tm.Descent = m.Descent;
  tm.InternalLeading = m.InternalLeading;
  tm.ExternalLeading = m.ExternalLeading;
  tm.AveCharWidth = m.AveCharWidth;
  tm.MaxCharWidth = m.MaxCharWidth;
  return tm;
}
