/*
 * Checks TRegion's canonical banded form, in which equal areas always give equal rectangle lists.
 * The tests cover normalisation in FromRects, the Combine table and its named shortcuts, equality
 * whatever steps built a region, point and rectangle queries, Offset, and a run of random regions
 * compared with a boolean pixel grid. ExpectCanonical checks the structure of each result, so a
 * correct area in a non-canonical form still fails.
 */
#include "platform/gfx/Region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using TRects = std::vector<TRect>;

// Checks the banded form: bands share top and bottom, do not overlap and are
// sorted; inside a band rectangles are sorted and neither overlap nor touch;
// touching bands never carry the same columns.
static void ExpectCanonical(const TRegion& r) {
  const TRects& rects = r.Rects();
  size_t band = 0;
  while (band < rects.size()) {
    size_t end = band;
    // A band is the run of rectangles that share the first one's Top.
    while (end < rects.size() && rects[end].Top == rects[band].Top) {
      ASSERT_EQ(rects[end].Bottom, rects[band].Bottom);
      ASSERT_FALSE(rects[end].IsEmpty());
      if (end > band) {
        // The inequality is strict because rectangles that touch inside a band should already have
        // been joined.
        ASSERT_LT(rects[end - 1].Right, rects[end].Left);
      }
      ++end;
    }
    if (end < rects.size()) {
      // Bands may touch but never overlap vertically.
      ASSERT_LE(rects[band].Bottom, rects[end].Top);
      if (rects[band].Bottom == rects[end].Top) {
        size_t next = end;
        while (next < rects.size() && rects[next].Top == rects[end].Top) ++next;
        // Two touching bands count as the same only if they have equal rectangle counts and equal
        // Left and Right values pair by pair. Such bands should have been merged into one.
        bool same = next - end == end - band;
        for (size_t i = 0; same && i < end - band; ++i)
          same = rects[band + i].Left == rects[end + i].Left && rects[band + i].Right == rects[end + i].Right;
        ASSERT_FALSE(same) << "bands at " << rects[band].Top << " and " << rects[end].Top << " should be one";
      }
    }
    band = end;
  }
}

TEST(RegionTest, FromRectsGivesTheCanonicalForm) {
  struct TCase {
    const char* Name;
    TRects Input;
    TRects Expected;
  };
  // The overlap case cuts the area at y 1 and 3: columns 0..3 on top, 0..4 in the middle and 1..4
  // below.
  const TCase cases[] = {
      {"empty list", {}, {}},
      {"empty rects ignored", {{5, 5, 5, 9}, {1, 1, 0, 3}}, {}},
      {"touching sideways join", {{0, 0, 2, 2}, {2, 0, 4, 2}}, {{0, 0, 4, 2}}},
      {"touching vertically join", {{0, 1, 2, 2}, {0, 0, 2, 1}}, {{0, 0, 2, 2}}},
      {"overlap splits into bands", {{0, 0, 3, 3}, {1, 1, 4, 4}}, {{0, 0, 3, 1}, {0, 1, 4, 3}, {1, 3, 4, 4}}},
      {"gap in a band stays", {{2, 0, 3, 1}, {0, 0, 1, 1}}, {{0, 0, 1, 1}, {2, 0, 3, 1}}},
      {"contained rect vanishes", {{0, 0, 10, 10}, {2, 2, 4, 4}}, {{0, 0, 10, 10}}},
      {"gap between bands stays", {{0, 0, 1, 1}, {0, 2, 1, 3}}, {{0, 0, 1, 1}, {0, 2, 1, 3}}},
      {"cross", {{1, 0, 2, 3}, {0, 1, 3, 2}}, {{1, 0, 2, 1}, {0, 1, 3, 2}, {1, 2, 2, 3}}},
  };
  for (const TCase& c : cases) {
    const TRegion r = TRegion::FromRects(c.Input);
    EXPECT_EQ(r.Rects(), c.Expected) << c.Name;
    ExpectCanonical(r);
  }
}

TEST(RegionTest, CombineTable) {
  // The two squares overlap in {2, 2, 4, 4}.
  const TRegion a(TRect{0, 0, 4, 4}), b(TRect{2, 2, 6, 6});
  struct TCase {
    TRegionOp Op;
    TRects Expected;
  };
  // Diff is a minus b, and Copy gives b alone.
  const TCase cases[] = {
      {TRegionOp::Or, {{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}},
      {TRegionOp::And, {{2, 2, 4, 4}}},
      {TRegionOp::Diff, {{0, 0, 4, 2}, {0, 2, 2, 4}}},
      {TRegionOp::Xor, {{0, 0, 4, 2}, {0, 2, 2, 4}, {4, 2, 6, 4}, {2, 4, 6, 6}}},
      {TRegionOp::Copy, {{2, 2, 6, 6}}},
  };
  for (const TCase& c : cases) EXPECT_EQ(a.Combine(b, c.Op).Rects(), c.Expected) << int(c.Op);
  EXPECT_EQ(a.Union(b), a.Combine(b, TRegionOp::Or));
  EXPECT_EQ(a.Intersect(b), a.Combine(b, TRegionOp::And));
  EXPECT_EQ(a.Subtract(b), a.Combine(b, TRegionOp::Diff));
  EXPECT_EQ(a.Xor(b), a.Combine(b, TRegionOp::Xor));
}

TEST(RegionTest, EqualAreasCompareEqualWhateverTheirHistory) {
  TRects squares;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) squares.push_back(TRect::FromSize(x, y, 1, 1));
  const TRegion whole(TRect{0, 0, 3, 3});
  // Nine unit squares merge into the single 3 by 3 rectangle, whether built in one call or one
  // union at a time.
  EXPECT_EQ(TRegion::FromRects(squares), whole);

  TRegion grown;
  for (const TRect& s : squares) grown = grown.Union(TRegion(s));
  EXPECT_EQ(grown, whole);

  const TRegion hole(TRect{1, 1, 2, 2});
  const TRegion ring = whole.Subtract(hole);
  EXPECT_NE(ring, whole);
  EXPECT_EQ(ring.Union(hole), whole);
  // Xor of the ring with the whole square leaves only the hole.
  EXPECT_EQ(ring.Xor(whole), hole);
  EXPECT_TRUE(ring.Intersect(hole).IsEmpty());
  EXPECT_EQ(whole.Subtract(whole), TRegion());
}

TEST(RegionTest, ContainsBoundsIntersectsOffset) {
  // The ring is the 4 by 4 square less its centre 2 by 2, so its middle rows hold two rectangles
  // each.
  const TRegion ring = TRegion(TRect{0, 0, 4, 4}).Subtract(TRegion(TRect{1, 1, 3, 3}));
  struct TCase {
    TPoint P;
    bool Inside;
  };
  // Right and bottom edges are exclusive, so (3, 3) is inside but (4, 0) and (0, 4) are not.
  const TCase cases[] = {{{0, 0}, true},   {{3, 3}, true},  {{4, 0}, false}, {{0, 4}, false}, {{1, 1}, false},
                         {{2, 2}, false},  {{3, 1}, true},  {{1, 3}, true},  {{-1, 0}, false}, {{0, -1}, false}};
  for (const TCase& c : cases) EXPECT_EQ(ring.Contains(c.P), c.Inside) << c.P.X << "," << c.P.Y;

  EXPECT_EQ(ring.Bounds(), (TRect{0, 0, 4, 4}));
  // An empty region's bounds equal a default TRect.
  EXPECT_EQ(TRegion().Bounds(), TRect{});
  EXPECT_TRUE(ring.Intersects({3, 3, 9, 9}));
  // A rectangle equal to the hole misses the ring, and a rectangle of zero width never intersects
  // anything.
  EXPECT_FALSE(ring.Intersects({1, 1, 3, 3}));
  EXPECT_FALSE(ring.Intersects({4, 0, 9, 9}));
  EXPECT_FALSE(ring.Intersects({0, 0, 0, 4}));

  // Offset moves every rectangle, so (11, -1) is the moved hole pixel (1, 1).
  const TRegion moved = ring.Offset(10, -2);
  EXPECT_EQ(moved.Bounds(), (TRect{10, -2, 14, 2}));
  EXPECT_TRUE(moved.Contains({10, -2}));
  EXPECT_FALSE(moved.Contains({11, -1}));
  ExpectCanonical(moved);
}

// Every operation against a plain bitmap of the same area, on random
// rectangles of a small grid; results must also stay canonical.
TEST(RegionTest, OperationsMatchAPixelModel) {
  constexpr int N = 12;
  using TGrid = std::vector<bool>;
  // The fixed seed makes any failing round repeat.
  std::mt19937 random(1234);
  auto randomRegion = [&](TGrid& grid) {
    // Coordinates run 0..N inclusive because they are edges, and each region gets 0 to 5
    // rectangles.
    std::uniform_int_distribution<int> coord(0, N), count(0, 5);
    TRects rects;
    grid.assign(N * N, false);
    for (int i = count(random); i > 0; --i) {
      int l = coord(random), r = coord(random), t = coord(random), b = coord(random);
      // Ordering the corners makes each rectangle well formed. When l equals r or t equals b the
      // rectangle is empty and marks no grid cell.
      rects.push_back({std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)});
      for (int y = rects.back().Top; y < rects.back().Bottom; ++y)
        for (int x = rects.back().Left; x < rects.back().Right; ++x) grid[size_t(y * N + x)] = true;
    }
    return TRegion::FromRects(rects);
  };
  for (int round = 0; round < 300; ++round) {
    TGrid ga, gb;
    const TRegion a = randomRegion(ga), b = randomRegion(gb);
    for (TRegionOp op : {TRegionOp::Or, TRegionOp::And, TRegionOp::Diff, TRegionOp::Xor}) {
      const TRegion c = a.Combine(b, op);
      ExpectCanonical(c);
      TRects pixels;
      for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
          const bool inA = ga[size_t(y * N + x)], inB = gb[size_t(y * N + x)];
          // Xor is expected wherever exactly one of the two grids is set.
          const bool expected = op == TRegionOp::Or ? inA || inB
                                : op == TRegionOp::And ? inA && inB
                                : op == TRegionOp::Diff ? inA && !inB
                                                        : inA != inB;
          ASSERT_EQ(c.Contains({x, y}), expected) << "round " << round << " op " << int(op) << " at " << x << "," << y;
          if (expected) pixels.push_back(TRect::FromSize(x, y, 1, 1));
        }
      // The same area built pixel by pixel is the same value.
      ASSERT_EQ(TRegion::FromRects(pixels), c) << "round " << round << " op " << int(op);
    }
  }
}

TEST(RegionTest, ManyRunsBuildOneBandedRegion) {
  // A shaped window: a disc made of one run per row, given bottom-up.
  TRects runs;
  for (int y = 999; y >= 0; --y) {
    // Each row's half-width comes from the circle centred at y 499.5. Row 0 gives
    // int(sqrt(499.75)) = 22, so its run is {478, 0, 522, 1}.
    const int half = int(std::sqrt(500.0 * 500.0 - (y - 499.5) * (y - 499.5)));
    runs.push_back({500 - half, y, 500 + half, y + 1});
    // Rows whose disc run has the same half-width can merge into one band, and the column at x
    // 2000 goes into each band with them.
    runs.push_back({2000, y, 2001, y + 1});  // a second column, equal on every row
  }
  const TRegion disc = TRegion::FromRects(runs);
  ExpectCanonical(disc);
  EXPECT_TRUE(disc.Contains({500, 500}));
  EXPECT_TRUE(disc.Contains({2000, 999}));
  // (1999, 0) lies in the gap between the disc and the column.
  EXPECT_FALSE(disc.Contains({1999, 0}));
  // The widest rows have (y - 499.5) squared = 0.25, giving a half-width of 499 and a left edge of
  // 1.
  EXPECT_EQ(disc.Bounds(), (TRect{0 + 500 - int(std::sqrt(500.0 * 500.0 - 0.25)), 0, 2001, 1000}));
}
