/*
 * Loads one scalable face through a single process-wide FreeType library, reads its design metrics
 * once at construction, and renders single characters into 8-bit coverage glyphs at the size last
 * set. ReadDesign prefers the OS/2 table's Windows ascent and descent, then FreeType's own values,
 * then a split of the em. Render loads the outline, applies the face's synthesised bold and slant,
 * rounds the advance to whole pixels, rasterises with anti-aliasing and hands the bitmap to
 * CopyCoverage, which turns any pixel format into top-down rows. SetPixelSize must come before
 * Render, since the FreeType size and the emboldening strength both come from it.
 */
#include "platform/gfx/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Never freed: cached fonts may be destroyed during exit after any other
// static object, and their faces need the library until then.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created)) throw std::runtime_error("Cannot start the FreeType font renderer");
    return created;
  }();
  return library;
}

// The slant of synthesised italics (about 12 degrees), 16.16.
constexpr FT_Matrix OBLIQUE_SHEAR = {0x10000, 0x0366A, 0, 0x10000};

bool Has(TSynthesis set, TSynthesis member) { return (int(set) & int(member)) != 0; }

TFaceDesign ReadDesign(FT_Face face) {
  TFaceDesign d;
  // At least 1, so the fallback split below always has a positive em to divide.
  d.UnitsPerEm = std::max<int>(face->units_per_EM, 1);
  d.WinAscent = face->ascender;
  d.WinDescent = -face->descender;
  d.MaxAdvance = face->max_advance_width;
  d.UnderlinePosition = face->underline_position;
  d.UnderlineThickness = face->underline_thickness;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF) {
    // Both Windows values zero means the table gives no cell, so FreeType's ascender and descender
    // stay.
    if (os2->usWinAscent + os2->usWinDescent > 0) {
      d.WinAscent = os2->usWinAscent;
      d.WinDescent = os2->usWinDescent;
    }
    d.AveCharWidth = os2->xAvgCharWidth;
    d.StrikeOutPosition = os2->yStrikeoutPosition;
    d.StrikeOutThickness = os2->yStrikeoutSize;
  }
  if (d.WinAscent + d.WinDescent <= 0) {
    // With 1000 units per em this gives an ascent of 800 and a descent of 200.
    d.WinAscent = d.UnitsPerEm * 4 / 5;
    d.WinDescent = d.UnitsPerEm - d.WinAscent;
  }
  if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
    // The hhea descender is negative, so this is the full typographic line: 800, -200 and a gap of
    // 100 give 1100, and a Windows cell of 900 + 250 leaves a LineGap of 0.
    int typographic = hhea->Ascender - hhea->Descender + hhea->Line_Gap;
    d.LineGap = std::max(0, typographic - (d.WinAscent + d.WinDescent));
  }
  return d;
}

// Copies any FreeType bitmap into 8-bit coverage rows.
void CopyCoverage(const FT_Bitmap& source, TGlyph& glyph) {
  FT_Bitmap grey;
  FT_Bitmap_Init(&grey);
  const FT_Bitmap* bitmap = &source;
  if (source.pixel_mode != FT_PIXEL_MODE_GRAY) {
    // The converted copy holds levels 0 .. num_grays - 1, so the loop stretches them to 0 .. 255;
    // a monochrome bitmap's 0 and 1 become 0 and 255.
    FT_Bitmap_Convert(Library(), &source, &grey, 1);
    for (unsigned i = 0; i < grey.rows * unsigned(std::abs(grey.pitch)); ++i)
      grey.buffer[i] = uint8_t(grey.buffer[i] * 255 / std::max(grey.num_grays - 1, 1));
    bitmap = &grey;
  }
  glyph.Width = int(bitmap->width);
  glyph.Height = int(bitmap->rows);
  glyph.Coverage.resize(size_t(glyph.Width) * glyph.Height);
  for (int y = 0; y < glyph.Height; ++y) {
    // With a negative pitch the buffer's first row is the glyph's bottom, so rows are read from
    // the end to keep the output top-down.
    int row = bitmap->pitch >= 0 ? y : glyph.Height - 1 - y;
    std::memcpy(glyph.Coverage.data() + size_t(y) * glyph.Width,
                bitmap->buffer + std::ptrdiff_t(row) * std::abs(bitmap->pitch), size_t(glyph.Width));
  }
  // Safe when no conversion took place, because grey was initialised empty.
  FT_Bitmap_Done(Library(), &grey);
}

}  // namespace

TFontFace::TFontFace(const std::string& path, int index, TSynthesis synthesis) : FSynthesis(synthesis) {
  // Bitmap-only faces are refused, since Render always asks for outlines.
  if (FT_New_Face(Library(), path.c_str(), index, &FFace) || !FT_IS_SCALABLE(FFace)) {
    if (FFace) FT_Done_Face(FFace);
    throw std::runtime_error("Cannot open the font file \"" + path + "\"");
  }
  FDesign = ReadDesign(FFace);
}

TFontFace::~TFontFace() { FT_Done_Face(FFace); }

void TFontFace::SetPixelSize(int emPixels) {
  FEmPixels = emPixels;
  FT_Set_Pixel_Sizes(FFace, 0, FT_UInt(emPixels));
}

std::string TFontFace::FamilyName() const { return FFace->family_name ? FFace->family_name : ""; }

bool TFontFace::HasChar(char32_t codePoint) const { return FT_Get_Char_Index(FFace, codePoint) != 0; }

TGlyph TFontFace::Render(char32_t codePoint) const {
  TGlyph glyph;
  FT_UInt index = FT_Get_Char_Index(FFace, codePoint);
  // A failed hinted load is retried without hinting before the glyph is given up.
  if (FT_Load_Glyph(FFace, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) &&
      FT_Load_Glyph(FFace, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
    return glyph;  // a broken glyph draws as nothing rather than stopping the text
  FT_GlyphSlot slot = FFace->glyph;
  FT_Pos advance = slot->advance.x;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (Has(FSynthesis, TSynthesis::Bold)) {
      // Strength is in 26.6 units: at 48 pixels per em it is 128, two whole pixels, and the
      // advance grows by the same amount.
      FT_Pos strength = 64 * std::max(1, FEmPixels / 24);  // whole pixels keep advances whole
      FT_Outline_EmboldenXY(&slot->outline, strength, 0);
      advance += strength;
    }
    if (Has(FSynthesis, TSynthesis::Oblique)) FT_Outline_Transform(&slot->outline, &OBLIQUE_SHEAR);
  }
  // Rounds 26.6 to the nearest pixel: an advance of 600 becomes (600 + 32) >> 6 = 9.
  glyph.Advance = int((advance + 32) >> 6);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return glyph;
  glyph.Left = slot->bitmap_left;
  glyph.Top = slot->bitmap_top;
  CopyCoverage(slot->bitmap, glyph);
  return glyph;
}
