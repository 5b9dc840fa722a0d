/*
 * Tests the canvas helpers by drawing into a small surface painted with Paper and comparing pixels
 * against a letter picture or exact colours. It covers edges and bevels, lines and fills, round
 * rects, gradients, halftones, polygon filling and winding, rectangle arithmetic, icons, and text
 * measuring and ellipsis fitting. TCanvasFixture owns the surface and a context over it. Picture
 * maps only exact pixel values, so a blended or system colour shows as '?'.
 */
#include "draw/CanvasHelpers.h"

#include "GlyphInk.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Icon.h"
#include "platform/gfx/SystemColors.h"
#include "platform/gfx/TextFormat.h"
#include "platform/win/FrameControls.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

constexpr TColor One = TColor(RGB(0xFF, 0, 0));
constexpr TColor Two = TColor(RGB(0, 0, 0xFF));
constexpr TPixel Paper = 0xFF102030;

// A surface painted with paper and a context drawing into it.
struct TCanvasFixture {
  TSurface Surface;
  TDC Canvas;
  // Surface is declared before Canvas, so it exists when the context is built over it. The fill
  // then makes every pixel read '.'.
  TCanvasFixture(int width, int height) : Surface(width, height), Canvas(Surface) {
    Surface.Fill(Surface.Bounds(), Paper);
  }
  // One character per pixel: '.' paper, '1' colour One, '2' colour Two, '?' anything else.
  std::vector<std::string> Picture() const {
    const std::map<TPixel, char> names = {{Paper, '.'}, {PixelFromColorRef(One), '1'}, {PixelFromColorRef(Two), '2'}};
    std::vector<std::string> rows;
    for (int y = 0; y < Surface.Height(); ++y) {
      std::string row;
      for (int x = 0; x < Surface.Width(); ++x) {
        const auto name = names.find(Surface.GetPixel(x, y));
        row += name == names.end() ? '?' : name->second;
      }
      rows.push_back(row);
    }
    return rows;
  }
  COLORREF At(int x, int y) const { return ColorRefFromPixel(Surface.GetPixel(x, y)); }
};

}  // namespace

TEST(CanvasHelpersTest, DrawEdgeStopsTopLeftColourShortOfTheCorners) {
  TCanvasFixture f(4, 4);
  TRect rect{0, 0, 4, 4};  // a modifiable rect must not pick the window system's DrawEdge
  DrawEdge(f.Canvas, rect, One, Two);
  // Top and left are One, stopping before the far corners. The right column and the bottom row are
  // Two and own the top-right and bottom-left corners.
  EXPECT_EQ(f.Picture(), (std::vector<std::string>{"1112", "1..2", "1..2", "2222"}));
}

TEST(CanvasHelpersTest, DrawBevelDrawsRingsAndMovesTheChosenSides) {
  TCanvasFixture f(6, 6);
  TRect rect{0, 0, 6, 6};
  // Width 2 draws two nested rings with the same corner rule as DrawEdge. The rect then shrinks by
  // 2 on each chosen side.
  DrawBevel(f.Canvas, rect, {kbsLeft, kbsTop, kbsRight, kbsBottom}, 2, One, Two);
  EXPECT_EQ(f.Picture(), (std::vector<std::string>{"111112", "111122", "11..22", "11..22", "122222", "222222"}));
  EXPECT_EQ(rect, (TRect{2, 2, 4, 4}));

  TCanvasFixture g(4, 3);
  TRect some{0, 0, 4, 3};
  // Only left and bottom are drawn: the left column in One down to row 1, and the full bottom row
  // in Two. The rect moves in only on those two sides.
  DrawBevel(g.Canvas, some, {kbsLeft, kbsBottom}, 1, One, Two);
  EXPECT_EQ(g.Picture(), (std::vector<std::string>{"1...", "1...", "2222"}));
  EXPECT_EQ(some, (TRect{1, 0, 4, 2}));
}

TEST(CanvasHelpersTest, LinesFramesAndFills) {
  TCanvasFixture f(6, 5);
  DrawRect(f.Canvas, {0, 0, 4, 4}, One);
  MoveTo(f.Canvas, 4, 0);
  // The line from (4,0) to (4,4) paints rows 0 to 3.
  LineTo(f.Canvas, 4, 4, Two);  // end point excluded
  // clWindow is a system colour, so its column reads '?' in the picture and is checked against
  // GetSysColor instead.
  FillRect(f.Canvas, {5, 0, 6, 5}, clWindow);
  EXPECT_EQ(f.Picture(), (std::vector<std::string>{"11112?", "1..12?", "1..12?", "11112?", ".....?"}));
  EXPECT_EQ(f.At(5, 4), GetSysColor(COLOR_WINDOW));
}

TEST(CanvasHelpersTest, RoundRectsKeepTheirCornersOut) {
  TCanvasFixture outline(8, 8);
  DrawRoundRect(outline.Canvas, {0, 0, 8, 8}, 4, One);
  TCanvasFixture filled(8, 8);
  FillRoundRect(filled.Canvas, {0, 0, 8, 8}, 4, One);
  EXPECT_EQ(outline.Picture()[0][0], '.');
  EXPECT_EQ(outline.Picture()[0][4], '1');
  EXPECT_EQ(outline.Picture()[4][4], '.');  // inside unchanged
  EXPECT_EQ(filled.Picture()[0][0], '.');
  EXPECT_EQ(filled.Picture()[4][4], '1');
}

TEST(CanvasHelpersTest, HorizontalGradientHasOneBandPerPixelUpTo255) {
  TCanvasFixture f(12, 2);
  // Ten pixels give ten bands. Band n has red 25n and green 10n. Blue climbs 0.5 per band: band 1
  // is 0.5 → 0, band 3 is 1.5 → 2, band 5 is 2.5 → 2.
  FillGradientRect(f.Canvas, {1, 0, 11, 2}, clBlack, false, TColor(RGB(250, 100, 5)));
  EXPECT_EQ(f.At(0, 0), ColorRefFromPixel(Paper));
  EXPECT_EQ(f.At(11, 1), ColorRefFromPixel(Paper));  // band 10 would be the end colour: it paints nothing
  for (int n = 0; n < 10; ++n) {
    // Blue steps by 0.5 per band: halves round to even.
    const uint8_t blue[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4};
    EXPECT_EQ(f.At(1 + n, 0), RGB(uint8_t(25 * n), uint8_t(10 * n), blue[n])) << "band " << n;
    EXPECT_EQ(f.At(1 + n, 1), f.At(1 + n, 0));
  }
}

TEST(CanvasHelpersTest, TallVerticalGradientUses255BandsOf2Or3Pixels) {
  TCanvasFixture f(1, 600);
  FillGradientRect(f.Canvas, {0, 0, 1, 600}, clBlack, true, clWhite);
  // Run lengths of equal colour: pixel 0 opens the first run, and each colour change opens a new
  // one.
  std::vector<int> runs{1};
  for (int y = 1; y < 600; ++y) {
    if (f.At(0, y) == f.At(0, y - 1))
      ++runs.back();
    else
      runs.push_back(1);
  }
  // 255 bands over 600 pixels must be 2 or 3 long, because 255 × 2 = 510 < 600 < 765 = 255 × 3.
  // The last band stops one step short of white.
  ASSERT_EQ(runs.size(), 255u);
  for (int length : runs) EXPECT_TRUE(length == 2 || length == 3) << length;
  EXPECT_EQ(f.At(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(f.At(0, 599), RGB(254, 254, 254));

  TCanvasFixture none(4, 4);
  // A rect whose left equals its right paints nothing.
  FillGradientRect(none.Canvas, {2, 0, 2, 4}, One, true, Two);
  EXPECT_EQ(none.Picture(), (std::vector<std::string>{"....", "....", "....", "...."}));
}

TEST(CanvasHelpersTest, HalftoneIsACheckerboardAnchoredAtTheCanvasOrigin) {
  TCanvasFixture f(5, 3);
  // The colour alternates with x + y, with Two on even sums. The clipped rect spans x 0 to 3,
  // leaving column 4 as paper.
  FillHalftoneRect(f.Canvas, {-3, -1, 4, 3}, One, Two);  // left and top raised to 0
  EXPECT_EQ(f.Picture(), (std::vector<std::string>{"2121.", "1212.", "2121."}));

  TCanvasFixture shifted(3, 2);
  // With the viewport origin at (1, 0), logical (0, 0) lands on device column 1 and shows One. The
  // checker phase therefore follows device pixels.
  shifted.Canvas.SetViewportOrg({1, 0});
  FillHalftoneRect(shifted.Canvas, {0, 0, 2, 2}, One, Two);
  EXPECT_EQ(shifted.Picture(), (std::vector<std::string>{".12", ".21"}));
}

TEST(CanvasHelpersTest, PolygonsFillWithColourOrHalftone) {
  const std::vector<TPoint> triangle = {{1, 1}, {12, 1}, {1, 12}};
  TCanvasFixture solid(14, 14);
  FillPolygon(solid.Canvas, triangle, One);
  TCanvasFixture halftone(14, 14);
  FillHalftonePolygon(halftone.Canvas, triangle, One, Two);
  const auto solidPicture = solid.Picture();
  const auto halftonePicture = halftone.Picture();
  EXPECT_EQ(solidPicture[3][3], '1');
  EXPECT_EQ(solidPicture[12][12], '.');
  int painted = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) {
      const char pixel = halftonePicture[size_t(y)][size_t(x)];
      if (pixel == '.') continue;
      ++painted;
      // Each halftone pixel uses the same even/odd rule and must also be painted in the solid
      // fill, so the halftone stays within the polygon.
      EXPECT_EQ(pixel, (x + y) % 2 == 0 ? '2' : '1') << x << "," << y;
      EXPECT_EQ(solidPicture[size_t(y)][size_t(x)], '1') << "halftone outside the polygon at " << x << "," << y;
    }
  EXPECT_GT(painted, 30);
  EXPECT_EQ(halftonePicture[3][3], '2');
}

TEST(CanvasHelpersTest, PointInPolygonUsesNonZeroWinding) {
  const std::vector<TPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<TPoint> star = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  struct TCase {
    const std::vector<TPoint>* Polygon;
    TPoint Point;
    bool Inside;
  } cases[] = {
      {&square, {5, 5}, true},   {&square, {15, 5}, false}, {&square, {5, -1}, false},
      {&star, {50, 50}, true},  // wound twice: outside under even-odd, inside here
      {&star, {50, 10}, true},   {&star, {5, 80}, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PointInPolygon(c.Point, *c.Polygon), c.Inside) << c.Point.X << "," << c.Point.Y;
  // An empty polygon contains no point.
  EXPECT_FALSE(PointInPolygon({0, 0}, {}));
}

TEST(CanvasHelpersTest, RectangleArithmetic) {
  EXPECT_EQ(RectCenter({0, 0, 5, 5}, {0, 0, 10, 10}), (TRect{2, 2, 7, 7}));
  EXPECT_EQ(RectCenter({0, 0, 5, 5}, {10, 20, 13, 23}), (TRect{9, 19, 14, 24}));  // -2 div 2 = -1
  // RectHCenter centres only across: width 2 in 0..10 gives left 4, and the top is set to the
  // bounds' top, 4. RectVCenter gives top 4 + (6 - 3) div 2 = 5 and left 0.
  EXPECT_EQ(RectHCenter({7, 7, 9, 10}, {0, 4, 10, 10}), (TRect{4, 4, 6, 7}));
  EXPECT_EQ(RectVCenter({7, 7, 9, 10}, {0, 4, 10, 10}), (TRect{0, 5, 2, 8}));
  // RectOffset grows the rect by 2 on every side.
  EXPECT_EQ(RectOffset({5, 5, 8, 8}, 2), (TRect{3, 3, 10, 10}));
  // Width is right minus left with no normalising, so it can be negative.
  EXPECT_EQ(RectWidth({5, 0, 2, 0}), -3);
  EXPECT_EQ(RectHeight({0, 1, 0, 4}), 3);
  EXPECT_TRUE(IsRectEmpty({5, 5, 5, 10}));
  EXPECT_TRUE(IsRectEmpty({5, 5, 6, 4}));
  EXPECT_FALSE(IsRectEmpty({5, 5, 6, 6}));
  EXPECT_TRUE(CompareRect({1, 2, 3, 4}, {1, 2, 3, 4}));
  EXPECT_FALSE(CompareRect({1, 2, 3, 4}, {1, 2, 3, 5}));
}

TEST(CanvasHelpersTest, DrawIconCentresIts16x16Box) {
  TIconImage icon{TSurface(16, 16), {}};
  icon.Pixels.Fill(icon.Pixels.Bounds(), PixelFromColorRef(One));
  TCanvasFixture f(20, 20);
  // (20 - 16) / 2 = 2, so the icon covers 2..17 on both axes. The null icon draws nothing.
  DrawIcon(f.Canvas, {0, 0, 20, 20}, &icon);
  DrawIcon(f.Canvas, {0, 0, 20, 20}, nullptr);
  const auto picture = f.Picture();
  EXPECT_EQ(picture[2].substr(0, 4), "..11");
  EXPECT_EQ(picture[17].substr(16, 4), "11..");
  EXPECT_EQ(picture[18][10], '.');
}

TEST(CanvasHelpersTest, TextIsDrawnWithoutBackgroundAndMeasured) {
  TCanvasFixture f(80, 20);
  // OPAQUE is set first to show that DrawText leaves the context TRANSPARENT.
  f.Canvas.SetBkMode(OPAQUE);
  f.Canvas.SetTextColor(One);
  DrawText(f.Canvas, u"  ", {0, 0, 80, 20}, DT_SINGLELINE);
  EXPECT_EQ(f.Canvas.GetBkMode(), TRANSPARENT);
  EXPECT_EQ(f.Picture(), TCanvasFixture(80, 20).Picture());  // blanks: not even a background
  DrawText(f.Canvas, u"W", {0, 0, 80, 20}, DT_SINGLELINE);
  // The context's font until another is selected; its glyphs and metrics are the measure.
  const HFONT font = DefaultGuiFont();
  EXPECT_TRUE(ShowsGlyphs(f.Surface, {0, 0}, font, u"W", PixelFromColorRef(One), Paper));

  int advances = 0;
  // The width is the plain sum of the glyph advances.
  for (char16_t c : std::u16string_view(u"Kelvaro")) advances += font->Glyph(c).Advance;
  EXPECT_EQ(TextWidth(f.Canvas, u"Kelvaro", DT_SINGLELINE), advances);
  EXPECT_EQ(TextHeight(f.Canvas, u"one"), font->Metrics().Height());
  // Each line adds one font height.
  EXPECT_EQ(TextHeight(f.Canvas, u"one\ntwo"), 2 * font->Metrics().Height());
}

TEST(CanvasHelpersTest, FormatStrFitsTextWithAnEllipsis) {
  TCanvasFixture f(1, 1);
  const std::u16string text = u"Cantonese";
  const int whole = TextWidth(f.Canvas, text, 0);
  EXPECT_EQ(FormatStr(f.Canvas, text, whole), text);
  // Zero width still yields the dots, not an empty string.
  EXPECT_EQ(FormatStr(f.Canvas, text, 0), u"...");
  const int threeAndDots = TextWidth(f.Canvas, u"Can...", 0);
  EXPECT_EQ(FormatStr(f.Canvas, text, threeAndDots), u"Can...");
  EXPECT_EQ(FormatStr(f.Canvas, text, whole - 1).substr(0, 3), u"Can");
  // A character outside the basic plane is never split.
  const std::u16string wide = u"\U00020000\U00020000\U00020000\U00020000";
  // The width fits one character plus dots. Each character is a surrogate pair, and the pair is
  // kept whole.
  const std::u16string fitted = FormatStr(f.Canvas, wide, TextWidth(f.Canvas, u"\U00020000...", 0));
  EXPECT_EQ(fitted, u"\U00020000...");
}
