/*
 * Tests the blit functions by drawing from surfaces whose pixels encode their own coordinates, so
 * the Tags rows show which source pixel each destination pixel came from. The cases cover clipping
 * to the source, nearest-pixel stretching and shrinking, mirroring by negative extents, colour-key
 * transparency, raster codes, overlapping copies on one surface, and source contexts with origins.
 * Destinations start filled with Blank, so "-" in a row means the blit left that pixel alone.
 */
#include "platform/gfx/Blit.h"

#include <gtest/gtest.h>

#include <vector>

// Source pixels name their own position: alpha 0x80, red = x, green = y.
static TPixel Tag(int x, int y) {
  // Blue stays 0 and alpha 0x80, which is what Tags checks before decoding; x and y must stay
  // below 256 to fit their bytes.
  return 0x80000000 | (TPixel(x) << 16) | (TPixel(y) << 8);
}

static TSurface TaggedSurface(int w, int h) {
  TSurface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, Tag(x, y));
  return s;
}

// Its alpha 0x11 differs from every tag's 0x80, so an untouched pixel never decodes as a source
// position.
constexpr TPixel Blank = 0x11111111;

static TSurface BlankSurface(int w, int h) {
  TSurface s(w, h);
  s.Fill(s.Bounds(), Blank);
  return s;
}

// Row y of `s` as source tags ("x,y"), "-" for an untouched pixel, "?" otherwise.
static std::vector<std::string> Tags(const TSurface& s) {
  std::vector<std::string> rows;
  for (int y = 0; y < s.Height(); ++y) {
    std::string row;
    for (int x = 0; x < s.Width(); ++x) {
      const TPixel p = s.GetPixel(x, y);
      if (x) row += ' ';
      if (p == Blank)
        row += '-';
      else if ((p >> 24) == 0x80 && (p & 0xFF) == 0)
        row += std::to_string((p >> 16) & 0xFF) + "," + std::to_string((p >> 8) & 0xFF);
      else
        row += '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(BlitTest, BitBltCopiesWholePixelsAndClipsToTheSourceSurface) {
  TSurface src = TaggedSurface(3, 2), dst = BlankSurface(5, 3);
  TDC from(src), to(dst);
  // The box starts at destination x 1 and reads the source from (1, -1), so destination row 0 maps
  // to source row -1 and destination x 3 and 4 map to source x 3 and 4. All of these are outside
  // the 3x2 source, so only four pixels are written.
  EXPECT_TRUE(BitBlt(to, 1, 0, 4, 3, from, 1, -1, SRCCOPY));
  const std::vector<std::string> expected = {"- - - - -", "- 1,0 2,0 - -", "- 1,1 2,1 - -"};
  EXPECT_EQ(Tags(dst), expected);
}

TEST(BlitTest, StretchBltMapsByNearestPixel) {
  TSurface src = TaggedSurface(3, 2), dst = BlankSurface(7, 4);
  TDC from(src), to(dst);
  // The expected columns agree with source column x*3/7 rounded down: x 2 gives 6/7, so 0, and x 3
  // gives 9/7, so 1. Rows map the same way with 2/4.
  EXPECT_TRUE(StretchBlt(to, 0, 0, 7, 4, from, 0, 0, 3, 2, SRCCOPY));
  const std::vector<std::string> expected = {
      "0,0 0,0 0,0 1,0 1,0 2,0 2,0", "0,0 0,0 0,0 1,0 1,0 2,0 2,0",
      "0,1 0,1 0,1 1,1 1,1 2,1 2,1", "0,1 0,1 0,1 1,1 1,1 2,1 2,1"};
  EXPECT_EQ(Tags(dst), expected);
}

TEST(BlitTest, ShrinkingTakesEveryOtherPixel) {
  TSurface src = TaggedSurface(10, 1), wide = BlankSurface(20, 1), narrow = BlankSurface(5, 1);
  TDC from(src), toWide(wide), toNarrow(narrow);
  StretchBlt(toWide, 0, 0, 20, 1, from, 0, 0, 10, 1, SRCCOPY);
  StretchBlt(toNarrow, 0, 0, 5, 1, from, 0, 0, 10, 1, SRCCOPY);
  // Doubling repeats each source pixel twice.
  EXPECT_EQ(Tags(wide)[0], "0,0 0,0 1,0 1,0 2,0 2,0 3,0 3,0 4,0 4,0 5,0 5,0 6,0 6,0 7,0 7,0 8,0 8,0 9,0 9,0");
  // Halving reads source column 2x, so the 5 destination pixels read columns 0, 2, 4, 6 and 8.
  EXPECT_EQ(Tags(narrow)[0], "0,0 2,0 4,0 6,0 8,0");
}

// Clipping (by the surface edge, an origin or a clip region) never changes
// which source pixel a destination pixel receives.
TEST(BlitTest, ClippedStretchMatchesTheUnclippedOne) {
  TSurface src = TaggedSurface(3, 2);
  TDC from(src);
  TSurface whole = BlankSurface(12, 8);
  TDC wholeDC(whole);
  // This is the unclipped reference; each clipped case must match it wherever its clip lets the
  // stretch draw.
  StretchBlt(wholeDC, 2, 1, 7, 4, from, 0, 0, 3, 2, SRCCOPY);

  struct TCase {
    const char* Name;
    TPoint Origin;
    TRegion Visible;
  };
  const TCase cases[] = {
      {"left edge", {-4, 0}, TRegion(TRect{0, 0, 12, 8})},
      {"bottom edge", {0, 3}, TRegion(TRect{0, 0, 12, 8})},
      {"two windows", {0, 0}, TRegion::FromRects({{0, 0, 4, 3}, {6, 2, 12, 8}})},
  };
  for (const TCase& c : cases) {
    TSurface part = BlankSurface(12, 8);
    // The origin is the device position of logical (0, 0): with {-4, 0}, logical x 4 lands on
    // device x 0, and logical x 0 to 3 fall off the left edge.
    TDC dc(part, c.Origin, c.Visible, TPixelAccess::ThroughCalls);
    StretchBlt(dc, 2, 1, 7, 4, from, 0, 0, 3, 2, SRCCOPY);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 12; ++x) {
        const TPoint logical{x - c.Origin.X, y - c.Origin.Y};
        // A device pixel is written only when the region holds it and its logical position lies on
        // the reference surface; every other pixel must stay Blank.
        const bool drawn = c.Visible.Contains({x, y}) && whole.Bounds().Contains(logical);
        const TPixel expected = drawn ? whole.GetPixel(logical.X, logical.Y) : Blank;
        ASSERT_EQ(part.GetPixel(x, y), expected) << c.Name << " at " << x << "," << y;
      }
  }
}

TEST(BlitTest, NegativeExtentsMirror) {
  TSurface src = TaggedSurface(3, 2), dst = BlankSurface(3, 2);
  TDC from(src), to(dst);
  // A destination width of -3 from x 3 covers x 0 to 2 right to left, which reverses each row.
  StretchBlt(to, 3, 0, -3, 2, from, 0, 0, 3, 2, SRCCOPY);
  const std::vector<std::string> mirrored = {"2,0 1,0 0,0", "2,1 1,1 0,1"};
  EXPECT_EQ(Tags(dst), mirrored);
  // A source height of -2 from y 2 reads rows 1 then 0. This call overwrites the whole 3x2
  // destination, so the mirrored result does not show through.
  StretchBlt(to, 0, 0, 3, 2, from, 0, 2, 3, -2, SRCCOPY);
  const std::vector<std::string> flipped = {"0,1 1,1 2,1", "0,0 1,0 2,0"};
  EXPECT_EQ(Tags(dst), flipped);
}

TEST(BlitTest, TransparentBltLeavesTheKeyOut) {
  TSurface src(3, 1);
  src.SetPixel(0, 0, 0xFF7F007F);  // the key
  src.SetPixel(1, 0, 0x007F007F);  // the key, whatever its alpha
  src.SetPixel(2, 0, 0x407F0080);  // close but not the key: copied with its alpha
  TSurface dst = BlankSurface(6, 2);
  TDC from(src), to(dst);
  // The 3x1 source is doubled to 6x2, so source pixels 0, 1 and 2 land on columns 0-1, 2-3 and
  // 4-5. The first two match the key's colour bytes and are skipped.
  EXPECT_TRUE(TransparentBlt(to, 0, 0, 6, 2, from, 0, 0, 3, 1, RGB(127, 0, 127)));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.GetPixel(x, y), Blank) << x;
    // The pixel is copied, not blended, so it keeps the source's alpha of 0x40.
    EXPECT_EQ(dst.GetPixel(4, y), 0x407F0080u);
    EXPECT_EQ(dst.GetPixel(5, y), 0x407F0080u);
  }
  // A negative destination width is refused here, whereas StretchBlt mirrors it.
  EXPECT_FALSE(TransparentBlt(to, 0, 0, -1, 1, from, 0, 0, 1, 1, 0));

  TSurface onlyKey(2, 2);
  onlyKey.Fill(onlyKey.Bounds(), 0xFF7F007F);
  TDC keyDC(onlyKey);
  const TSurface before = dst;
  TransparentBlt(to, 0, 0, 6, 2, keyDC, 0, 0, 2, 2, RGB(127, 0, 127));
  // The 12 pixels are the whole 6x2 destination; a source made only of the key changes none of
  // them.
  EXPECT_EQ(std::vector<TPixel>(dst.Pixels(), dst.Pixels() + 12),
            std::vector<TPixel>(before.Pixels(), before.Pixels() + 12));
}

TEST(BlitTest, RasterCodesWorkOnColourBytesAndWriteOpaque) {
  // s has alpha 0x12 and only SRCCOPY keeps it; the other codes combine the low three bytes and
  // write alpha 0xFF. SRCPAINT, for example, gives 0x36FCF3AF, masked to 0xFCF3AF, giving
  // 0xFFFCF3AF.
  const TPixel s = 0x12F0F00F, d = 0x34CC33AA;
  struct TCase {
    uint32_t Rop;
    TPixel Expected;
  };
  const TCase cases[] = {
      {SRCCOPY, s},
      {SRCPAINT, ((s | d) & 0xFFFFFF) | 0xFF000000},
      {SRCAND, ((s & d) & 0xFFFFFF) | 0xFF000000},
      {SRCINVERT, ((s ^ d) & 0xFFFFFF) | 0xFF000000},
      {NOTSRCCOPY, (~s & 0xFFFFFF) | 0xFF000000},
      {PATCOPY, 0xFF0000FF},  // no source: the brush
  };
  for (const TCase& c : cases) {
    TSurface src(1, 1), dst(1, 1);
    src.SetPixel(0, 0, s);
    dst.SetPixel(0, 0, d);
    TDC from(src), to(dst);
    // PATCOPY writes this brush, RGB(0, 0, 255), as the pixel 0xFF0000FF.
    to.SelectBrush({BS_SOLID, RGB(0, 0, 255)});
    EXPECT_TRUE(BitBlt(to, 0, 0, 1, 1, from, 0, 0, c.Rop)) << std::hex << c.Rop;
    EXPECT_EQ(dst.GetPixel(0, 0), c.Expected) << std::hex << c.Rop;
  }
}

TEST(BlitTest, CopiesWithinOneSurfaceReadTheOldPixels) {
  TSurface s = TaggedSurface(4, 1);
  TDC dc(s);
  // Source x 0 to 2 go to x 1 to 3 of the same row. The expected "0,0 0,0 1,0 2,0" holds only if
  // every read sees the pixels from before the copy; a left-to-right in-place copy would repeat
  // 0,0 along the row.
  BitBlt(dc, 1, 0, 3, 1, dc, 0, 0, SRCCOPY);  // scroll right by one
  EXPECT_EQ(Tags(s)[0], "0,0 0,0 1,0 2,0");
  // This reads x 2 and 3, which now hold 1,0 and 2,0, and doubles them over the whole row,
  // including those two pixels.
  StretchBlt(dc, 0, 0, 4, 1, dc, 2, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(Tags(s)[0], "1,0 1,0 2,0 2,0");
}

TEST(BlitTest, SourceOriginAndEmptyCopies) {
  TSurface src = TaggedSurface(4, 4), dst = BlankSurface(2, 2);
  TDC from(src, {2, 2}, TRegion(TRect{2, 2, 4, 4}), TPixelAccess::ThroughCalls);
  from.SetViewportOrg({-1, -1});
  TDC to(dst);
  // Source logical (1, 1) plus origin (2, 2) plus viewport origin (-1, -1) is device (2, 2). The
  // 2x2 copy therefore reads the surface from (2, 2) to (3, 3), inside the visible region.
  BitBlt(to, 0, 0, 2, 2, from, 1, 1, SRCCOPY);
  const std::vector<std::string> expected = {"2,2 3,2", "2,3 3,3"};
  EXPECT_EQ(Tags(dst), expected);

  TSurface untouched = BlankSurface(2, 2);
  TDC u(untouched);
  // Zero extents, a source far outside the surface and an empty surface on either side all report
  // success yet write nothing.
  EXPECT_TRUE(StretchBlt(u, 0, 0, 0, 2, from, 0, 0, 1, 1, SRCCOPY));
  EXPECT_TRUE(StretchBlt(u, 0, 0, 2, 2, from, 0, 0, 0, 1, SRCCOPY));
  EXPECT_TRUE(StretchBlt(u, 0, 0, 2, 2, from, 100, 100, 1, 1, SRCCOPY));
  TSurface empty;
  TDC e(empty);
  EXPECT_TRUE(BitBlt(u, 0, 0, 2, 2, e, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(e, 0, 0, 2, 2, u, 0, 0, SRCCOPY));
  EXPECT_EQ(Tags(untouched), std::vector<std::string>(2, "- -"));
}
