/*
 * Checks TSurface storage. A new surface is zero-filled with rows stored back to back. Reads and
 * writes outside the surface do nothing, and fills are cut to its bounds. Copies are deep, a move
 * empties its source, and zero, negative or huge sizes are handled as shown.
 */
#include "platform/gfx/Surface.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(SurfaceTest, NewSurfaceIsZeroFilledAndRowsAreUnpadded) {
  TSurface s(3, 2);
  EXPECT_EQ(s.Width(), 3);
  // Pitch is counted in pixels and equals the width, so pixel (x, y) sits at index x + y * 3.
  EXPECT_EQ(s.Pitch(), 3);
  EXPECT_FALSE(s.IsEmpty());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(s.GetPixel(x, y), 0u);
  s.SetPixel(1, 1, 0xFF112233);
  EXPECT_EQ(s.Pixels()[1 + 1 * 3], 0xFF112233u);
  EXPECT_EQ(s.Row(1)[1], 0xFF112233u);
}

TEST(SurfaceTest, AccessOutsideIsHarmless) {
  TSurface s(2, 2);
  // Writes past each edge are dropped, and reads outside return 0.
  s.SetPixel(-1, 0, 5);
  s.SetPixel(2, 1, 5);
  s.SetPixel(0, 2, 5);
  EXPECT_EQ(s.GetPixel(-1, 0), 0u);
  EXPECT_EQ(s.GetPixel(0, 2), 0u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Pixels()[i], 0u);
}

TEST(SurfaceTest, FillIsClippedToTheSurface) {
  TSurface s(3, 3);
  // {-5, 1, 2, 9} is cut to {0, 1, 2, 3}, which covers columns 0 and 1 of rows 1 and 2.
  s.Fill({-5, 1, 2, 9}, 7);
  EXPECT_EQ(s.GetPixel(0, 0), 0u);
  EXPECT_EQ(s.GetPixel(0, 1), 7u);
  EXPECT_EQ(s.GetPixel(1, 2), 7u);
  EXPECT_EQ(s.GetPixel(2, 2), 0u);
}

TEST(SurfaceTest, CopiesAreDeepAndMovesEmptyTheSource) {
  TSurface a(2, 1);
  a.SetPixel(0, 0, 9);
  TSurface b = a;
  b.SetPixel(0, 0, 4);
  EXPECT_EQ(a.GetPixel(0, 0), 9u);
  TSurface c = std::move(a);
  EXPECT_EQ(c.GetPixel(0, 0), 9u);
  // The moved-from surface reports empty with width 0.
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.Width(), 0);
  b = c;
  EXPECT_EQ(b.GetPixel(0, 0), 9u);
}

TEST(SurfaceTest, ZeroSizeIsEmptyAndBadSizesThrow) {
  EXPECT_TRUE(TSurface(0, 5).IsEmpty());
  // A zero dimension gives an empty surface whose bounds equal a default TRect.
  EXPECT_EQ(TSurface(0, 5).Bounds(), TRect{});
  EXPECT_THROW(TSurface(-1, 5), std::length_error);
  // A negative width, and 100000 by 100000 (ten billion pixels), both throw length_error.
  EXPECT_THROW(TSurface(100000, 100000), std::length_error);
}
