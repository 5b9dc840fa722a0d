/*
 * Draws text through TDC onto a small in-memory surface and checks the pixels against what the
 * same DC measures: GetTextExtent, DrawText with DT_CALCRECT, and font metrics. The fixture gives
 * each test a 240×80 surface, black text and a transparent background. Tests that loop assign a
 * fresh TSurface to Surface before each case and keep drawing through the same DC. Several tests
 * draw the same text a second way, with a resolved system colour, a moved viewport origin or the
 * GBK entry points, and require identical pixels through SamePixels.
 */
#include "ProjectFonts.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/SystemColors.h"
#include "platform/gfx/TextFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests rely on a fresh TSurface holding only this value, so any other pixel was drawn.
constexpr TPixel Untouched = 0;

// The bounding box of the pixels for which `wanted` holds.
template <typename TTest>
TRect BoundsWhere(const TSurface& s, TTest wanted) {
  // Starts as TRect{}, which the tests expect back when no pixel matches.
  TRect box;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (wanted(s.GetPixel(x, y))) box = box.Union(TRect{x, y, x + 1, y + 1});
  return box;
}

TRect ChangedBounds(const TSurface& s) {
  return BoundsWhere(s, [](TPixel p) { return p != Untouched; });
}

TRect BoundsOf(const TSurface& s, TPixel colour) {
  return BoundsWhere(s, [colour](TPixel p) { return p == colour; });
}

// Checks the half-open range [left, right) of one row.
bool RowHasInk(const TSurface& s, int y, int left, int right) {
  for (int x = left; x < right; ++x)
    if (s.GetPixel(x, y) != Untouched) return true;
  return false;
}

// Walks only a's size; both surfaces are expected to be the same size.
bool SamePixels(const TSurface& a, const TSurface& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
  return true;
}

class DCTextTest : public testing::Test {
protected:
  TSurface Surface{240, 80};
  TDC DC{Surface};

  void SetUp() override {
    DC.SetTextColor(RGB(0, 0, 0));
    DC.SetBkMode(TRANSPARENT);
  }
  void Select(const char* face, int height) { DC.SelectFont(MakeFont(face, height)); }
};

// Latin, CJK, mixed, descender and bar glyphs, and an ampersand that TextOut must draw as it is.
const std::u16string SAMPLES[] = {u"Hello", u"中文字", u"Mixed 中文 text", u"gjpq|", u"a&b"};

// The background cell is what measuring reports; glyph ink may overhang it, as
// the last 't' of "text" does by a pixel, so the cell is found by its colour.
TEST_F(DCTextTest, OpaqueCellIsExactlyTheMeasuredExtent) {
  for (const char* face : {"MS Sans Serif", "幼圆", "Comic Sans MS"}) {
    for (const std::u16string& text : SAMPLES) {
      SCOPED_TRACE(testing::Message() << face << " " << testing::PrintToString(text));
      // Clears the surface so the white box comes only from this draw.
      Surface = TSurface(240, 80);
      Select(face, -15);
      DC.SetBkMode(OPAQUE);
      DC.SetBkColor(RGB(255, 255, 255));
      DC.TextOut(7, 9, text);
      const TSize extent = DC.GetTextExtent(text);
      EXPECT_EQ(BoundsOf(Surface, PixelFromColorRef(RGB(255, 255, 255))), TRect::FromSize(7, 9, extent.cx, extent.cy));
      EXPECT_EQ(extent.cy, DC.GetTextMetrics().Height);
    }
  }
}

TEST_F(DCTextTest, InkStaysInsideTheMeasuredExtent) {
  for (const char* face : {"MS Sans Serif", "幼圆"}) {
    for (const std::u16string& text : SAMPLES) {
      SCOPED_TRACE(testing::Message() << face << " " << testing::PrintToString(text));
      Surface = TSurface(240, 80);
      Select(face, -15);
      DC.TextOut(7, 9, text);
      const TSize extent = DC.GetTextExtent(text);
      const TRect ink = ChangedBounds(Surface);
      ASSERT_FALSE(ink.IsEmpty());
      // Ink may lean one pixel past the cell on either side but never above or below it.
      EXPECT_GE(ink.Left, 7 - 1);
      EXPECT_LE(ink.Right, 7 + extent.cx + 1);
      EXPECT_GE(ink.Top, 9);
      EXPECT_LE(ink.Bottom, 9 + extent.cy);
      // The 4-pixel slack allows for side bearings at both ends.
      EXPECT_GE(ink.Width(), extent.cx - 4) << "the ink spans nearly all of the advance";
    }
  }
}

TEST_F(DCTextTest, MeasuringWithDrawTextAgreesWithTheExtent) {
  Select("Arial", -13);
  for (const std::u16string& text : SAMPLES) {
    SCOPED_TRACE(testing::PrintToString(text));
    // An empty rectangle at (3, 4): DT_CALCRECT grows it to the text and returns its height.
    TRect r{3, 4, 3, 4};
    const TSize extent = DC.GetTextExtent(text);
    EXPECT_EQ(DC.DrawText(text, r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX), extent.cy);
    EXPECT_EQ(r, TRect::FromSize(3, 4, extent.cx, extent.cy));
  }
  TRect r{0, 0, 0, 0};
  // Three lines split by CR LF; the measured width is that of the widest line, "three".
  EXPECT_EQ(DC.DrawText(u"one\r\nthree\r\ntwo", r, DT_CALCRECT), 3 * DC.GetTextMetrics().Height);
  EXPECT_EQ(r.Right, DC.GetTextExtent(u"three").cx);
  // Only measuring happened in this test, so no pixel may change.
  EXPECT_EQ(ChangedBounds(Surface), TRect{}) << "measuring draws nothing";
}

TEST_F(DCTextTest, EmptyTextDrawsNothing) {
  DC.SetBkMode(OPAQUE);
  DC.TextOut(5, 5, u"");
  TRect r{0, 0, 100, 40};
  // Empty text returns height 0 and, even with an opaque background, paints no cell.
  EXPECT_EQ(DC.DrawText(u"", r, 0), 0);
  EXPECT_EQ(ChangedBounds(Surface), TRect{});
  EXPECT_EQ(DC.GetTextExtent(u"").cx, 0);
}

TEST_F(DCTextTest, GlyphsBlendInTheTextColourAndLeaveOpaquePixels) {
  Select("Arial", -40);
  const COLORREF colour = RGB(10, 200, 30);
  DC.SetTextColor(colour);
  DC.TextOut(10, 10, u"I");
  bool solid = false;
  for (int y = 0; y < Surface.Height(); ++y)
    for (int x = 0; x < Surface.Width(); ++x) {
      const TPixel p = Surface.GetPixel(x, y);
      if (p == Untouched) continue;
      // The top byte is checked as alpha: every touched pixel, antialiased edges included, must be
      // fully opaque.
      EXPECT_EQ(p >> 24, 255u) << x << "," << y;
      solid |= p == PixelFromColorRef(colour);
    }
  EXPECT_TRUE(solid) << "the stem of an I is fully covered";
}

TEST_F(DCTextTest, SystemTextColourIsResolved) {
  Select("Arial", -20);
  // SYSCOLOR_FLAG marks the value as a system colour index; the reference draws with the colour
  // GetSysColor returns.
  DC.SetTextColor(SYSCOLOR_FLAG | COLOR_HIGHLIGHT);
  DC.TextOut(0, 0, u"I");
  TSurface expected(240, 80);
  TDC reference(expected);
  reference.SelectFont(DC.Font());
  reference.SetBkMode(TRANSPARENT);
  reference.SetTextColor(GetSysColor(COLOR_HIGHLIGHT));
  reference.TextOut(0, 0, u"I");
  EXPECT_TRUE(SamePixels(Surface, expected));
}

TEST_F(DCTextTest, DrawTextClipsToItsRectangleUnlessNoClip) {
  Select("Arial", -20);
  const TRect r{20, 10, 60, 30};
  TRect box = r;
  DC.DrawText(u"A long line of text", box, DT_SINGLELINE);
  // The union with r equals r only when all ink lies inside r.
  EXPECT_EQ(ChangedBounds(Surface).Union(r), r);
  Surface = TSurface(240, 80);
  box = r;
  DC.DrawText(u"A long line of text", box, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(ChangedBounds(Surface).Right, r.Right);
}

TEST_F(DCTextTest, TextOutHonoursTheViewportOrigin) {
  Select("Arial", -13);
  DC.TextOut(15, 12, u"Hi 中");
  TSurface moved(240, 80);
  TDC other(moved);
  other.SelectFont(DC.Font());
  other.SetBkMode(TRANSPARENT);
  // Origin (10, 10) plus the logical point (5, 2) must land on (15, 12), where the first DC drew.
  other.SetViewportOrg(TPoint{10, 10});
  other.TextOut(5, 2, u"Hi 中");
  EXPECT_TRUE(SamePixels(Surface, moved));
}

TEST_F(DCTextTest, DrawTextReturnsTheBottomOfTheTextBelowTheRectangleTop) {
  Select("Arial", -13);
  const int h = DC.GetTextMetrics().Height;
  TRect r{0, 10, 100, 60};
  EXPECT_EQ(DC.DrawText(u"x", r, DT_SINGLELINE), h);
  // r is 50 high, and the result is counted from r.Top: with h = 15, DT_VCENTER gives (50 - 15) /
  // 2 + 15 = 32 and DT_BOTTOM gives 50.
  EXPECT_EQ(DC.DrawText(u"x", r, DT_SINGLELINE | DT_VCENTER), (50 - h) / 2 + h);
  EXPECT_EQ(DC.DrawText(u"x", r, DT_SINGLELINE | DT_BOTTOM), 50);
  // Without DT_SINGLELINE the newline makes two lines.
  EXPECT_EQ(DC.DrawText(u"x\ny", r, 0), 2 * h);
}

TEST_F(DCTextTest, PrefixUnderline) {
  Select("Arial", -20);
  const TFontMetrics& m = DC.Font()->Metrics();
  // The underline row in cell coordinates: the ascent reaches the baseline, and UnderlineTop goes
  // below it.
  const int underlineRow = m.Ascent + m.UnderlineTop;
  const int xWidth = DC.GetTextExtent(u"x").cx;
  auto draw = [&](const char16_t* text, unsigned format) {
    Surface = TSurface(240, 80);
    TRect r{0, 0, 200, 40};
    DC.DrawText(text, r, DT_SINGLELINE | format);
    return Surface;
  };
  const TSurface plain = draw(u"xo", 0);
  const TSurface prefixed = draw(u"&xo", 0);
  EXPECT_FALSE(RowHasInk(plain, underlineRow, 0, 200));
  EXPECT_TRUE(RowHasInk(prefixed, underlineRow, 0, xWidth));
  EXPECT_FALSE(RowHasInk(prefixed, underlineRow, xWidth, 200)) << "only the prefixed character";
  // DT_HIDEPREFIX drops the '&' and draws no underline, matching the plain "xo" pixel for pixel.
  EXPECT_TRUE(SamePixels(draw(u"&xo", DT_HIDEPREFIX), plain));
  EXPECT_FALSE(RowHasInk(draw(u"&xo", DT_NOPREFIX), underlineRow, 0, 200));
  const TSurface only = draw(u"&xo", DT_PREFIXONLY);
  // DT_PREFIXONLY draws only the underline: exactly one 'x' wide and UnderlineThickness high.
  EXPECT_EQ(ChangedBounds(only), TRect::FromSize(0, underlineRow, xWidth, m.UnderlineThickness));
}

TEST_F(DCTextTest, UnderlinedAndStruckOutFonts) {
  TLogFont logFont{"Arial", -20};
  logFont.Underline = true;
  logFont.StrikeOut = true;
  DC.SelectFont(CreateFontIndirect(logFont));
  const TFontMetrics& m = DC.Font()->Metrics();
  DC.TextOut(0, 0, u"a b");
  const int width = DC.GetTextExtent(u"a b").cx;
  // The underline sits below the baseline and the strike-out above it; each row must be solid
  // black across the whole extent, the space included.
  for (int row : {m.Ascent + m.UnderlineTop, m.Ascent - m.StrikeOutTop})
    for (int x = 0; x < width; ++x) EXPECT_EQ(Surface.GetPixel(x, row), PixelFromColorRef(RGB(0, 0, 0))) << x;
}

TEST_F(DCTextTest, GbkEntryPointsMatchWideText) {
  Select("幼圆", -15);
  // The byte strings are the GBK form of the wide strings drawn on `other`, so the A entry points
  // must give the same pixels and extent.
  DC.TextOutA(2, 2, "\xC4\xE3\xBA\xC3 ok");
  TRect r{0, 30, 200, 60};
  DC.DrawTextA("\xC4\xE3\xBA\xC3", r, DT_CENTER | DT_SINGLELINE);
  TSurface wide(240, 80);
  TDC other(wide);
  other.SelectFont(DC.Font());
  other.SetBkMode(TRANSPARENT);
  other.TextOut(2, 2, u"你好 ok");
  r = TRect{0, 30, 200, 60};
  other.DrawText(u"你好", r, DT_CENTER | DT_SINGLELINE);
  EXPECT_TRUE(SamePixels(Surface, wide));
  EXPECT_EQ(DC.GetTextExtentA("\xC4\xE3\xBA\xC3"), DC.GetTextExtent(u"你好"));
}

TEST_F(DCTextTest, WithoutASelectedFontTheDefaultGuiFontIsUsed) {
  // With no font selected, height and advances come from DefaultGuiFont.
  DC.SelectFont(nullptr);
  EXPECT_EQ(DC.GetTextMetrics().Height, DefaultGuiFont()->Metrics().Height());
  HFONT font = DefaultGuiFont();
  // The extent must equal the plain sum of advances, with no kerning between letters.
  EXPECT_EQ(DC.GetTextExtent(u"abc").cx, font->Glyph(U'a').Advance + font->Glyph(U'b').Advance + font->Glyph(U'c').Advance);
}

}  // namespace
