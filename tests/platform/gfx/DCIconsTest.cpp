/*
 * Tests icon drawing. Each icon pixel is laid over the destination by its own alpha, DrawIconEx
 * scales by nearest pixel within the clip, and negative sizes or empty icons draw nothing.
 */
#include "platform/gfx/DC.h"

#include "platform/gfx/Icon.h"

#include <gtest/gtest.h>

static TIconImage ThreePixelIcon() {
  TIconImage icon{TSurface(3, 1), {1, 1}};
  icon.Pixels.SetPixel(0, 0, 0x00FF0000);  // transparent
  icon.Pixels.SetPixel(1, 0, 0x80FF0000);  // half
  icon.Pixels.SetPixel(2, 0, 0xFF00FF00);  // opaque
  return icon;
}

TEST(DCIconsTest, IconPixelsAreLaidOverByTheirAlpha) {
  TSurface s(5, 1);
  s.Fill(s.Bounds(), 0x400000FF);
  TDC dc(s);
  dc.DrawIcon(1, 0, ThreePixelIcon());  // hot spot ignored
  EXPECT_EQ(s.GetPixel(0, 0), 0x400000FFu);
  EXPECT_EQ(s.GetPixel(1, 0), 0x400000FFu);
  // Half red over 0x400000FF gives red 0x80 and blue 0xFF - 0x80 = 0x7F, and the alpha comes out
  // 0xFF.
  EXPECT_EQ(s.GetPixel(2, 0), 0xFF80007Fu);
  EXPECT_EQ(s.GetPixel(3, 0), 0xFF00FF00u);
  EXPECT_EQ(s.GetPixel(4, 0), 0x400000FFu);
}

TEST(DCIconsTest, DrawIconExScalesByNearestPixelAndClips) {
  TSurface s(8, 2);
  TDC dc(s);
  dc.IntersectClipRect({0, 0, 5, 1});
  dc.DrawIconEx(0, 0, ThreePixelIcon(), 6, 2);
  // Each icon pixel covers two columns: transparent at 0-1, half red over zero at 2-3 and green at
  // 4, while column 5 is clipped.
  const TPixel expected[8] = {0, 0, 0xFF800000, 0xFF800000, 0xFF00FF00, 0, 0, 0};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(s.GetPixel(x, 0), expected[x]) << x;
  for (int x = 0; x < 8; ++x) EXPECT_EQ(s.GetPixel(x, 1), 0u) << x;

  TSurface t(3, 1);
  TDC tdc(t);
  tdc.DrawIconEx(0, 0, ThreePixelIcon(), -1, 1);
  tdc.DrawIconEx(0, 0, TIconImage{}, 0, 0);
  EXPECT_EQ(t.GetPixel(2, 0), 0u);
}
