/*
 * Checks fonts made through CreateFontIndirect by way of MakeFont. Face names must resolve through
 * the alias table, and equal descriptions must give one handle. Each font caches its glyphs by
 * code point. The sign of the height chooses between em size and cell size, heights beyond
 * MAX_FONT_HEIGHT are refused, and characters a Latin face lacks are drawn from a CJK face. Bold
 * and italic may be real or synthesised. Failed alias loads must name the file and keep the
 * aliases already in use.
 */
#include "ProjectFonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

TEST(Font, AliasesResolveLayoutFontNames) {
  struct {
    const char* Face;
    const char* Family;
  } cases[] = {
      {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},   {"Comic Sans MS", "Liberation Sans"},
      {"Tahoma", "Liberation Sans"},        {"幼圆", "WenQuanYi Zen Hei"},   {"新宋体", "WenQuanYi Zen Hei"},
      {"宋体", "WenQuanYi Zen Hei"},        {"SimSun", "WenQuanYi Zen Hei"},
  };
  // Each layout face name must resolve to the family listed beside it.
  for (const auto& c : cases) EXPECT_EQ(MakeFont(c.Face, -13)->FamilyName(), c.Family) << c.Face;
}

TEST(Font, EqualDescriptionsShareOneFont) {
  HFONT a = MakeFont("Arial", -13);
  // Handles are compared as pointers: the same description gives the same handle, and height and
  // weight are part of the description.
  EXPECT_EQ(MakeFont("Arial", -13), a);
  EXPECT_NE(MakeFont("Arial", -14), a);
  EXPECT_NE(MakeFont("Arial", -13, FW_BOLD), a);
  EXPECT_EQ(DefaultGuiFont(), MakeFont("MS Sans Serif", DEFAULT_GUI_FONT_HEIGHT));
}

TEST(Font, NegativeHeightIsTheEmSizePositiveHeightTheCell) {
  for (const char* face : {"Arial", "幼圆"}) {
    // -h asks for an em of h pixels, so the cell is h plus internal leading; +h asks for a cell of
    // h, so the em may be smaller.
    for (int height : {8, 11, 13, 15, 24, 40}) {
      SCOPED_TRACE(testing::Message() << face << " " << height);
      const TFontMetrics& em = MakeFont(face, -height)->Metrics();
      EXPECT_EQ(em.EmHeight, height);
      EXPECT_EQ(em.InternalLeading, em.Height() - height);
      EXPECT_GE(em.Height(), height);
      const TFontMetrics& cell = MakeFont(face, height)->Metrics();
      EXPECT_EQ(cell.Height(), height);
      EXPECT_LE(cell.EmHeight, height);
      EXPECT_GT(cell.Ascent, cell.Descent);
    }
  }
}

TEST(Font, MetricsAreSane) {
  const TFontMetrics& m = MakeFont("Arial", -24)->Metrics();
  EXPECT_GT(m.AveCharWidth, 0);
  EXPECT_GE(m.MaxCharWidth, m.AveCharWidth);
  EXPECT_GE(m.UnderlineTop, 1);
  EXPECT_LE(m.UnderlineTop + m.UnderlineThickness, m.Descent);
  EXPECT_GT(m.StrikeOutTop, 0);
  EXPECT_LT(m.StrikeOutTop, m.Ascent);
}

TEST(Font, ZeroHeightIsTheDefaultHeight) {
  // DEFAULT_GUI_FONT_HEIGHT is a negative em height here, so its negation is the expected em.
  EXPECT_EQ(MakeFont("Arial", 0)->Metrics().EmHeight, -DEFAULT_GUI_FONT_HEIGHT);
}

TEST(Font, HeightsOutOfRangeAreRejected) {
  // Both signs one past the limit are refused, and so are the int extremes.
  for (int height : {MAX_FONT_HEIGHT + 1, -MAX_FONT_HEIGHT - 1, INT32_MIN, INT32_MAX})
    EXPECT_THROW(MakeFont("Arial", height), std::invalid_argument) << height;
}

TEST(Font, ChineseInALatinFontComesFromAChineseFace) {
  HFONT font = MakeFont("MS Sans Serif", -13);
  const TGlyph& missing = font->Glyph(0x0378);  // unassigned: the missing-glyph box
  for (char32_t c : {U'中', U'粤', U'，'}) {
    const TGlyph& glyph = font->Glyph(c);
    // More coverage than two fully covered pixels, so the glyph is not blank.
    EXPECT_GT(InkSum(glyph), 255 * 2) << uint32_t(c);
    EXPECT_NE(glyph.Coverage, missing.Coverage) << uint32_t(c);
    // A full-width glyph advances by the whole 13-pixel em.
    EXPECT_EQ(glyph.Advance, 13) << "full-width character of a 13-pixel em";
  }
}

TEST(Font, GlyphsAreCachedPerCodePoint) {
  HFONT font = MakeFont("Arial", -13);
  // Glyph returns a reference into the font's cache, so asking again gives the same address.
  EXPECT_EQ(&font->Glyph(U'a'), &font->Glyph(U'a'));
  EXPECT_NE(&font->Glyph(U'a'), &font->Glyph(U'b'));
}

TEST(Font, BoldAndItalicChangeTheShapes) {
  // Liberation Sans has real bold and italic faces; WenQuanYi Zen Hei has neither
  // and gets them synthesised.
  for (const char* face : {"Arial", "幼圆"}) {
    SCOPED_TRACE(face);
    // A Latin 'l' for the Latin face, a CJK character for the other.
    const char32_t c = face[0] == 'A' ? U'l' : U'中';
    const TGlyph& regular = MakeFont(face, -20)->Glyph(c);
    const TGlyph& bold = MakeFont(face, -20, FW_BOLD)->Glyph(c);
    const TGlyph& italic = MakeFont(face, -20, FW_NORMAL, true)->Glyph(c);
    // Bold must add more than a tenth of the ink; with a regular sum of 1000, bold needs over
    // 1100.
    EXPECT_GT(InkSum(bold), InkSum(regular) * 11 / 10);
    EXPECT_GE(bold.Advance, regular.Advance);
    EXPECT_NE(italic.Coverage, regular.Coverage);
    EXPECT_GT(italic.Width, regular.Width) << "slanted strokes lean over";
  }
  // The synthesised bold advance is exactly one pixel wider.
  EXPECT_EQ(MakeFont("幼圆", -20, FW_BOLD)->Glyph(U'中').Advance, MakeFont("幼圆", -20)->Glyph(U'中').Advance + 1);
}

TEST(Font, AliasFileErrorsNameTheFile) {
  const std::string malformed = testing::TempDir() + "kelvaro-malformed-fonts.conf";
  // An unclosed document, so parsing must fail.
  std::ofstream(malformed) << "<fontconfig><alias>";
  for (const std::string& path : {std::string("/nonexistent/kelvaro-fonts.conf"), malformed}) {
    try {
      LoadFontAliases(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  // A failed load must leave the earlier aliases in use.
  EXPECT_EQ(MakeFont("幼圆", -13)->FamilyName(), "WenQuanYi Zen Hei") << "the aliases in use stay";
}

TEST(Font, RelativeAliasPathsResolveFromTheCurrentFolder) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(KELVARO_SOURCE_DIR);
  // EXPECT_NO_THROW does not return early, so the line below always restores the previous folder.
  EXPECT_NO_THROW(LoadFontAliases("data/fonts.conf"));
  std::filesystem::current_path(previous);
  EXPECT_EQ(MakeFont("新宋体", -13)->FamilyName(), "WenQuanYi Zen Hei");
}

}  // namespace
