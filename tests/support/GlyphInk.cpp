/*
 * Walks a UTF-16 line glyph by glyph, starting from the baseline, which lies the font's ascent
 * below the top-left point. At each glyph it compares every fully covered or empty pixel of the
 * glyph bitmap with the screen. WrongPixels counts the mismatches for one glyph and describes the
 * first. ShowsGlyphs stops at the first glyph that has any, and otherwise moves the pen on by the
 * glyph's advance. A text whose glyphs have no fully covered pixel also fails, since then only
 * paper would have been checked.
 */
#include "GlyphInk.h"

#include <sstream>

namespace {

// Colours compare on red, green and blue only; the top byte is ignored on both sides.
constexpr TPixel RGB_MASK = 0x00FFFFFF;

// The glyph's wrong pixels at `origin` (pen position on the baseline), and the first one found.
int WrongPixels(const TSurface& screen, const TGlyph& glyph, TPoint origin, TPixel ink, TPixel paper,
                std::string& first) {
  int wrong = 0;
  for (int row = 0; row < glyph.Height; ++row)
    for (int column = 0; column < glyph.Width; ++column) {
      const uint8_t coverage = glyph.Coverage[size_t(row * glyph.Width + column)];
      if (coverage != 0 && coverage != 255) continue;
      // Glyph bitmaps hang from the pen: Left shifts them right, and Top lifts them above the
      // baseline. With the pen at (10, 20), Left 1 and Top 9, row 0 column 0 is checked at (11,
      // 11).
      const int x = origin.X + glyph.Left + column, y = origin.Y - glyph.Top + row;
      const TPixel want = coverage == 255 ? ink : paper;
      const TPixel got = screen.GetPixel(x, y);
      if ((got & RGB_MASK) == (want & RGB_MASK)) continue;
      // Only the first mismatch is described; later ones are only counted.
      if (wrong++ == 0) {
        std::ostringstream text;
        text << "(" << x << "," << y << ") is $" << std::hex << (got & RGB_MASK) << ", not $" << (want & RGB_MASK);
        first = text.str();
      }
    }
  return wrong;
}

}  // namespace

testing::AssertionResult ShowsGlyphs(const TSurface& screen, TPoint topLeft, HFONT font, std::u16string_view text,
                                     TPixel ink, TPixel paper) {
  TPoint pen{topLeft.X, topLeft.Y + font->Metrics().Ascent};
  int inked = 0;
  for (char16_t unit : text) {
    const TGlyph& glyph = font->Glyph(char32_t(unit));
    std::string first;
    if (int wrong = WrongPixels(screen, glyph, pen, ink, paper, first))
      return testing::AssertionFailure() << wrong << " wrong pixels in glyph U+" << std::hex << int(unit)
                                         << "; first: " << first;
    for (uint8_t c : glyph.Coverage) inked += c == 255;
    pen.X += glyph.Advance;
  }
  if (inked == 0) return testing::AssertionFailure() << "the font has no solid pixels for this text";
  return testing::AssertionSuccess();
}
