/*
 * Tests the shape calls of a device context on a white canvas with a black pen and red brush,
 * reading results back as character pictures. Lines leave out their end point and take one pixel
 * per major-axis step. The cases cover wide, dashed, null and inside-frame pens, hollow brushes,
 * XOR and NOT mixes, clip boxes, ellipse symmetry, even-odd polygon filling by pixel centres, and
 * shapes with coordinates far beyond the surface.
 */
#include "platform/gfx/DC.h"

#include "PixelPicture.h"

#include <gtest/gtest.h>

using TLines = std::vector<std::string>;

static constexpr TPixel White = 0xFFFFFFFF, Black = 0xFF000000, Red = 0xFFFF0000, Blue = 0xFF0000FF;
static const TLegend Legend{{White, '.'}, {Black, '#'}, {Red, 'r'}, {Blue, 'b'}, {0, ' '}};

// A white surface with a context whose pen is black and brush red.
struct TCanvasFixture {
  // Surface is declared before DC, so it is built first and the context is constructed on it.
  TSurface Surface;
  TDC DC;
  TCanvasFixture(int w, int h) : Surface(FilledSurface(w, h, White)), DC(Surface) {
    DC.SelectPen({PS_SOLID, 1, RGB(0, 0, 0)});
    DC.SelectBrush({BS_SOLID, RGB(255, 0, 0)});
  }
  TLines Lines() const { return Picture(Surface, Legend); }
};

// Returns true when every line reads the same backwards, that is, when the picture is symmetric
// left to right.
static bool MirrorsHorizontally(const TLines& lines) {
  for (const std::string& line : lines)
    if (!std::equal(line.begin(), line.end(), line.rbegin())) return false;
  return true;
}

static bool MirrorsVertically(const TLines& lines) {
  // Compares the first row with the last, and so on inwards.
  return std::equal(lines.begin(), lines.end(), lines.rbegin());
}

TEST(DCShapesTest, LinesLeaveOutTheirEndPoint) {
  TCanvasFixture f(6, 6);
  f.DC.MoveTo(0, 0);
  f.DC.LineTo(5, 0);
  f.DC.LineTo(5, 5);
  f.DC.MoveTo(0, 1);
  f.DC.LineTo(4, 5);  // a 45-degree line
  f.DC.MoveTo(3, 3);
  f.DC.LineTo(3, 3);  // nothing at all
  EXPECT_EQ(f.DC.GetCurrentPosition(), (TPoint{3, 3}));
  // The line from (0, 1) to (4, 5) paints (0, 1), (1, 2), (2, 3) and (3, 4) but not (4, 5), so the
  // last row stays white. The zero-length line at (3, 3) paints nothing.
  const TLines expected = {"######", "#....#", ".#...#", "..#..#", "...#.#", "......"};
  EXPECT_EQ(f.Lines(), expected);
}

TEST(DCShapesTest, SteepAndShallowLinesStepOnePixelPerMajorStep) {
  struct TCase {
    TPoint From, To;
  };
  const TCase cases[] = {{{0, 0}, {9, 3}}, {{9, 3}, {0, 0}}, {{1, 8}, {4, 0}}, {{8, 8}, {0, 5}}};
  for (const TCase& c : cases) {
    TCanvasFixture f(10, 10);
    f.DC.MoveTo(c.From.X, c.From.Y);
    f.DC.LineTo(c.To.X, c.To.Y);
    int count = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) count += f.Surface.GetPixel(x, y) == Black;
    // For (0, 0) to (9, 3) this gives 9 pixels, one per x step, with the start drawn and (9, 3)
    // not.
    const int steps = std::max(std::abs(c.To.X - c.From.X), std::abs(c.To.Y - c.From.Y));
    EXPECT_EQ(count, steps);
    EXPECT_EQ(f.Surface.GetPixel(c.From.X, c.From.Y), Black);
    EXPECT_EQ(f.Surface.GetPixel(c.To.X, c.To.Y), White);
  }
}

TEST(DCShapesTest, DashedPenFillsGapsOnlyWhenOpaque) {
  TCanvasFixture f(12, 2);
  f.DC.SelectPen({PS_DOT, 1, RGB(0, 0, 0)});
  f.DC.SetBkColor(RGB(0, 0, 255));
  f.DC.MoveTo(0, 0);
  f.DC.LineTo(12, 0);
  f.DC.SetBkMode(TRANSPARENT);
  f.DC.MoveTo(0, 1);
  f.DC.LineTo(12, 1);
  // The dot pattern is three pixels on and three off. In the default opaque mode the gaps take the
  // background blue; after TRANSPARENT they stay white.
  const TLines expected = {"###bbb###bbb", "###...###..."};
  EXPECT_EQ(f.Lines(), expected);
}

TEST(DCShapesTest, WidePenIsASquareWalkedAlongTheLine) {
  TCanvasFixture f(10, 6);
  f.DC.SelectPen({PS_SOLID, 3, RGB(0, 0, 0)});
  f.DC.MoveTo(2, 2);
  f.DC.LineTo(7, 2);
  // Each of x 2 to 6 is covered by a 3x3 square centred on it, with the end point 7 left out,
  // which gives x 1 to 7 over rows 1 to 3.
  const TLines expected = {"..........", ".#######..", ".#######..", ".#######..", "..........", ".........."};
  EXPECT_EQ(f.Lines(), expected);
}

TEST(DCShapesTest, NullPenDrawsNoLineButMoves) {
  TCanvasFixture f(4, 1);
  f.DC.SelectPen({PS_NULL, 1, 0});
  f.DC.LineTo(4, 0);
  EXPECT_EQ(f.Lines(), TLines{"...."});
  EXPECT_EQ(f.DC.GetCurrentPosition(), (TPoint{4, 0}));
}

TEST(DCShapesTest, RectangleCoversItsBoxWithoutRightAndBottomEdges) {
  struct TCase {
    const char* Name;
    TLogPen Pen;
    TLogBrush Brush;
    TLines Expected;
  };
  // The box covers x and y 1 to 5, because right and bottom 6 lie outside. An inside-frame pen of
  // width 2 stays in the box and leaves only (3, 3) for the brush. A centred width-3 pen spreads
  // one pixel to each side of the edges, covering 0 to 2 and 4 to 6 and leaving (3, 3) white under
  // the hollow brush. Dotted gaps take the background colour set below.
  const TCase cases[] = {
      {"pen and brush", {PS_SOLID, 1, 0}, {BS_SOLID, RGB(255, 0, 0)},
       {".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#rrr#.", ".#####.", "......."}},
      {"null pen", {PS_NULL, 1, 0}, {BS_SOLID, RGB(255, 0, 0)},
       {".......", ".rrrrr.", ".rrrrr.", ".rrrrr.", ".rrrrr.", ".rrrrr.", "......."}},
      {"hollow brush", {PS_SOLID, 1, 0}, {BS_NULL, 0},
       {".......", ".#####.", ".#...#.", ".#...#.", ".#...#.", ".#####.", "......."}},
      {"inside frame 2", {PS_INSIDEFRAME, 2, 0}, {BS_SOLID, RGB(255, 0, 0)},
       {".......", ".#####.", ".#####.", ".##r##.", ".#####.", ".#####.", "......."}},
      {"centred 3", {PS_SOLID, 3, 0}, {BS_NULL, 0},
       {"#######", "#######", "#######", "###.###", "#######", "#######", "#######"}},
      {"dotted", {PS_DOT, 1, 0}, {BS_NULL, 0},
       {".......", ".###bb.", ".b...b.", ".#...#.", ".#...#.", ".#bbb#.", "......."}},
  };
  for (const TCase& c : cases) {
    TCanvasFixture f(7, 7);
    f.DC.SelectPen(c.Pen);
    f.DC.SelectBrush(c.Brush);
    f.DC.SetBkColor(RGB(0, 0, 255));
    f.DC.Rectangle(1, 1, 6, 6);
    EXPECT_EQ(f.Lines(), c.Expected) << c.Name;
  }
}

TEST(DCShapesTest, RectangleCornersGivenInAnyOrder) {
  TCanvasFixture a(5, 5), b(5, 5);
  a.DC.Rectangle(0, 0, 4, 3);
  b.DC.Rectangle(4, 3, 0, 0);
  EXPECT_EQ(a.Lines(), b.Lines());
}

// The drag outline: a 2-wide inside-frame XOR pen with a hollow brush; drawing
// it twice must give back the picture, corners included.
TEST(DCShapesTest, XorOutlineDrawnTwiceRestores) {
  TCanvasFixture f(9, 9);
  f.DC.FillRect({2, 2, 7, 7}, RGB(0, 0, 255));
  const TLines before = f.Lines();
  f.DC.SelectPen({PS_INSIDEFRAME, 2, RGB(255, 255, 255)});
  f.DC.SelectBrush({BS_NULL, 0});
  f.DC.SetROP2(R2_XORPEN);
  // The inside-frame width of 2 puts the outline on rows and columns 1-2 and 6-7, over the edge of
  // the blue fill. The hollow brush leaves the middle alone.
  f.DC.Rectangle(1, 1, 8, 8);
  EXPECT_NE(f.Lines(), before);
  EXPECT_EQ(f.Surface.GetPixel(1, 1), Black);   // white ^ white
  EXPECT_EQ(f.Surface.GetPixel(2, 2), 0xFFFFFF00);  // blue ^ white
  EXPECT_EQ(f.Surface.GetPixel(4, 4), Blue);
  f.DC.Rectangle(1, 1, 8, 8);
  EXPECT_EQ(f.Lines(), before);
}

TEST(DCShapesTest, SmallEllipseExactPixels) {
  TCanvasFixture f(5, 5);
  f.DC.Ellipse(0, 0, 5, 5);
  const TLines expected = {".###.", "#rrr#", "#rrr#", "#rrr#", ".###."};
  EXPECT_EQ(f.Lines(), expected);
}

TEST(DCShapesTest, EllipsesAreSymmetricAndFillTheirBoxExactly) {
  // The sizes cover odd and even widths and heights, a tall box, a square and a 1-pixel-wide box.
  for (TSize size : {TSize{11, 9}, TSize{12, 8}, TSize{7, 20}, TSize{30, 30}, TSize{1, 6}}) {
    TCanvasFixture f(size.cx + 2, size.cy + 2);
    f.DC.Ellipse(1, 1, size.cx + 1, size.cy + 1);
    const TLines lines = f.Lines();
    EXPECT_TRUE(MirrorsHorizontally(lines)) << size.cx << "x" << size.cy;
    EXPECT_TRUE(MirrorsVertically(lines)) << size.cx << "x" << size.cy;
    // The shape touches all four sides of its box and nothing outside.
    EXPECT_NE(lines[1].find('#'), std::string::npos);
    EXPECT_NE(lines[size_t(size.cy)].find('#'), std::string::npos);
    EXPECT_EQ(lines[0], std::string(size_t(size.cx + 2), '.'));
    EXPECT_EQ(lines[size_t(size.cy + 1)], std::string(size_t(size.cx + 2), '.'));
    // For height 9 the middle is row 5, the box's centre row; for height 8 it is row 4, the upper
    // of the two centre rows.
    const size_t middle = size_t(size.cy + 1) / 2;
    EXPECT_EQ(lines[middle][1], '#');
    EXPECT_EQ(lines[middle][size_t(size.cx)], '#');
    EXPECT_EQ(lines[middle][0], '.');
  }
}

TEST(DCShapesTest, EllipseOutlineIsClosedAndThin) {
  TCanvasFixture f(24, 16);
  f.DC.Ellipse(0, 0, 24, 16);
  // No interior pixel touches the outside across an edge, and every pen pixel
  // has the outside (or the box edge) among its eight neighbours.
  auto outside = [&](int x, int y) { return !f.Surface.Bounds().Contains({x, y}) || f.Surface.GetPixel(x, y) == White; };
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 24; ++x) {
      const TPixel p = f.Surface.GetPixel(x, y);
      if (p == Red) {
        // A red pixel with a white or off-surface 4-neighbour would mean the outline has a gap.
        EXPECT_FALSE(outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1)) << x << "," << y;
      }
      if (p == Black) {
        bool nearOutside = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) nearOutside |= outside(x + dx, y + dy);
        EXPECT_TRUE(nearOutside) << x << "," << y;
      }
    }
}

TEST(DCShapesTest, RoundRectCorners) {
  TCanvasFixture f(8, 6);
  f.DC.RoundRect(0, 0, 8, 6, 4, 4);
  // The 4x4 corners take only the end pixel off each end of the top and bottom rows and the left
  // and right columns.
  const TLines expected = {".######.", "#rrrrrr#", "#rrrrrr#", "#rrrrrr#", "#rrrrrr#", ".######."};
  EXPECT_EQ(f.Lines(), expected);
  TCanvasFixture g(8, 6), e(8, 6);
  // Corner sizes larger than the box, even a negative one, give the same picture as the ellipse.
  g.DC.RoundRect(0, 0, 8, 6, 100, -100);  // corners as large as the box: an ellipse
  e.DC.Ellipse(0, 0, 8, 6);
  EXPECT_EQ(g.Lines(), e.Lines());
}

TEST(DCShapesTest, PolygonFillsByPixelCentres) {
  TCanvasFixture f(5, 5);
  f.DC.SelectPen({PS_NULL, 1, 0});
  f.DC.Polygon({{0, 0}, {4, 0}, {0, 4}});
  // A pixel is filled when its centre (x + 0.5, y + 0.5) lies inside, here when x + y + 1 < 4, so
  // row 0 gets x 0 to 2. The centre of (3, 0) lies exactly on the edge, so that pixel stays out.
  const TLines expected = {"rrr..", "rr...", "r....", ".....", "....."};
  EXPECT_EQ(f.Lines(), expected);
}

TEST(DCShapesTest, PolygonUsesAlternateFillAndItsOutline) {
  TCanvasFixture f(10, 10);
  f.DC.SelectPen({PS_NULL, 1, 0});
  // An outer square and an inner one walked the same way: the inner one is a hole.
  f.DC.Polygon({{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}, {3, 3}, {6, 3}, {6, 6}, {3, 6}, {3, 3}});
  // The outer square fills pixels 0 to 8, since centres past 9 lie outside, and the inner square 3
  // to 6 removes pixels 3 to 5. Both squares wind the same way, so a nonzero rule would fill the
  // hole; the expected hole shows even-odd filling.
  const TLines expected = {"rrrrrrrrr.", "rrrrrrrrr.", "rrrrrrrrr.", "rrr...rrr.", "rrr...rrr.",
                           "rrr...rrr.", "rrrrrrrrr.", "rrrrrrrrr.", "rrrrrrrrr.", ".........."};
  EXPECT_EQ(f.Lines(), expected);

  TCanvasFixture g(6, 6);
  g.DC.Polygon({{1, 1}, {4, 1}, {4, 4}, {1, 4}});
  // The polygon closes, so the outline covers rows and columns 1 and 4 inclusive, and the brush
  // fills 2 to 3 inside it.
  const TLines outlined = {"......", ".####.", ".#rr#.", ".#rr#.", ".####.", "......"};
  EXPECT_EQ(g.Lines(), outlined);
}

TEST(DCShapesTest, PolylineDoesNotCloseOrMoveThePen) {
  TCanvasFixture f(4, 4);
  f.DC.MoveTo(3, 3);
  f.DC.Polyline({{0, 0}, {3, 0}, {3, 3}});
  // The end point (3, 3) is left out, and no closing edge joins (3, 3) back to (0, 0).
  const TLines expected = {"####", "...#", "...#", "...."};
  EXPECT_EQ(f.Lines(), expected);
  // The position set by MoveTo is left as it was.
  EXPECT_EQ(f.DC.GetCurrentPosition(), (TPoint{3, 3}));
}

TEST(DCShapesTest, ShapesStayInsideTheDrawableRegionAndMixModes) {
  TCanvasFixture f(6, 6);
  f.DC.IntersectClipRect({0, 0, 3, 6});
  f.DC.SetROP2(R2_NOT);
  f.DC.Rectangle(0, 0, 6, 6);  // pen and brush both invert
  // R2_NOT turns white to black for both pen and brush pixels, while columns 3 to 5 lie outside
  // the clip box.
  const TLines expected = {"###...", "###...", "###...", "###...", "###...", "###..."};
  EXPECT_EQ(f.Lines(), expected);
}

// Shapes far larger than the surface cost only their visible part.
TEST(DCShapesTest, HugeShapesFinishAndCoverTheSurface) {
  TCanvasFixture f(8, 8);
  f.DC.SelectPen({PS_SOLID, 5, RGB(0, 0, 0)});
  f.DC.MoveTo(-1000000000, 4);
  f.DC.LineTo(1000000000, 4);
  // A width-5 pen centred on row 4 covers rows 2 to 6, so (7, 2) is black and (7, 1) is not.
  EXPECT_EQ(f.Surface.GetPixel(0, 4), Black);
  EXPECT_EQ(f.Surface.GetPixel(7, 2), Black);
  EXPECT_EQ(f.Surface.GetPixel(7, 1), White);

  TCanvasFixture g(8, 8);
  // The surface lies deep inside the ellipse, so only the red brush shows.
  g.DC.Ellipse(-500000000, -500000000, 500000000, 500000000);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(g.Surface.GetPixel(x, y), Red);
  g.DC.SelectPen({PS_NULL, 1, 0});
  g.DC.SelectBrush({BS_SOLID, RGB(0, 0, 255)});
  // The vertices are near the 32-bit int limits, and the triangle still covers the whole surface
  // in blue.
  g.DC.Polygon({{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}});
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(g.Surface.GetPixel(x, y), Blue);
}

TEST(DCShapesTest, ShapesWriteOpaquePixels) {
  TSurface s(3, 3);  // alpha 0 everywhere
  TDC dc(s);
  dc.Rectangle(0, 0, 3, 3);
  // All nine pixels get alpha 255, because both the pen border and the brush interior write opaque
  // pixels.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(s.Pixels()[i] >> 24, 255u);
}
