/*
 * Tests how a device context fills rectangles and single pixels. System colours are looked up,
 * clips and origins are applied, hollow brushes draw nothing, raster codes combine colour bytes
 * and written pixels come out opaque. In Legend pictures, white shows as '.' and black as '#'.
 */
#include "platform/gfx/DC.h"

#include "platform/gfx/SystemColors.h"
#include "PixelPicture.h"

#include <gtest/gtest.h>

using TLines = std::vector<std::string>;

static constexpr TPixel White = 0xFFFFFFFF, Black = 0xFF000000;
static const TLegend Legend{{White, '.'}, {Black, '#'}};

TEST(DCFillsTest, FillRectResolvesSystemColoursAndStaysClipped) {
  TSurface s(4, 4);
  TDC dc(s);
  dc.IntersectClipRect({1, 1, 4, 4});
  // Clipped to both the surface and the clip box, the fill covers only device (1, 1) to (2, 2);
  // (0, 0) and (3, 3) keep their initial 0.
  dc.FillRect({-3, -3, 3, 3}, SYSCOLOR_FLAG | COLOR_BTNFACE);
  EXPECT_EQ(s.GetPixel(0, 0), 0u);
  EXPECT_EQ(s.GetPixel(1, 1), 0xFFD4D0C8u);
  EXPECT_EQ(s.GetPixel(2, 2), 0xFFD4D0C8u);
  EXPECT_EQ(s.GetPixel(3, 3), 0u);
  // Left above right is not swapped, so this rectangle fills nothing.
  dc.FillRect({3, 3, 1, 1}, RGB(1, 1, 1));  // empty
  dc.FillRect({0, 0, 4, 4}, TLogBrush{BS_NULL, RGB(1, 1, 1)});
  EXPECT_EQ(s.GetPixel(3, 3), 0u);
  dc.FillRect({0, 0, 4, 4}, TLogBrush{BS_SOLID, RGB(1, 2, 3)});
  EXPECT_EQ(s.GetPixel(3, 3), 0xFF010203u);
}

TEST(DCFillsTest, FrameRectAndInvertRect) {
  TSurface s = FilledSurface(5, 4, White);
  TDC dc(s);
  dc.FrameRect({0, 0, 4, 3}, RGB(0, 0, 0));
  const TLines framed = {"####.", "#..#.", "####.", "....."};
  EXPECT_EQ(Picture(s, Legend), framed);
  // Inverting flips the colour bytes: inside x 1 to 4 and y 1 to 3, the frame's black pixels turn
  // white and the white ones turn black.
  dc.InvertRect({1, 1, 5, 4});
  const TLines inverted = {"####.", "###.#", "#...#", ".####"};
  EXPECT_EQ(Picture(s, Legend), inverted);

  TSurface clear(1, 1);  // alpha 0
  TDC clearDC(clear);
  clearDC.InvertRect({0, 0, 1, 1});
  // An all-zero pixel inverts to white and also gains full alpha.
  EXPECT_EQ(clear.GetPixel(0, 0), 0xFFFFFFFFu);
}

TEST(DCFillsTest, FocusRectIsDottedAndTwiceRestores) {
  TSurface s = FilledSurface(6, 4, White);
  TDC dc(s);
  dc.DrawFocusRect({0, 0, 6, 4});
  // Dots fall on every other border pixel and each is drawn by inverting, so a second call inverts
  // them back.
  const TLines dotted = {"#.#.#.", ".....#", "#.....", ".#.#.#"};
  EXPECT_EQ(Picture(s, Legend), dotted);
  dc.DrawFocusRect({0, 0, 6, 4});
  EXPECT_EQ(Picture(s, Legend), TLines(4, "......"));

  // On a transparent buffer the colour comes back, the pixels stay opaque.
  TSurface clear(3, 3);
  TDC clearDC(clear);
  clearDC.DrawFocusRect({0, 0, 3, 3});
  EXPECT_EQ(clear.GetPixel(0, 0), 0xFFFFFFFFu);
  clearDC.DrawFocusRect({0, 0, 3, 3});
  // Inverting again restores the colour bytes, but alpha stays 0xFF. The pixel (1, 0) is not a dot
  // and is never written.
  EXPECT_EQ(clear.GetPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(clear.GetPixel(1, 0), 0u);
}

TEST(DCFillsTest, FocusRectDotsFollowDeviceCoordinates) {
  TSurface s = FilledSurface(6, 1, White);
  TDC dc(s, {1, 0}, TRegion(s.Bounds()), TPixelAccess::ThroughCalls);
  dc.DrawFocusRect({0, 0, 4, 1});
  EXPECT_EQ(Picture(s, Legend), TLines{".#.#.."});
  dc.SetViewportOrg({1, 0});  // logical 0 is now device 1: odd
  // Logical -1 plus origin 1 plus viewport 1 is device 1, so this covers the same device pixels 1
  // to 4 as before. The dots cancel, which shows they are placed by device position.
  dc.DrawFocusRect({-1, 0, 3, 1});
  EXPECT_EQ(Picture(s, Legend), TLines{"......"});
}

TEST(DCFillsTest, PatBltRasterCodes) {
  const TPixel dest = 0x00A0B0C0;
  const COLORREF brush = RGB(0x0F, 0xF0, 0x33);
  // This is the brush above as a pixel, with blue in the low byte.
  const TPixel pattern = 0x000FF033;
  struct TCase {
    uint32_t Rop;
    TPixel Expected;
  };
  // The destination has alpha 0, yet every code writes alpha 0xFF. PATINVERT gives 0x0FF033 ^
  // 0xA0B0C0 = 0xAF40F3.
  const TCase cases[] = {
      {PATCOPY, pattern | 0xFF000000},          {PATINVERT, (pattern ^ dest) | 0xFF000000},
      {DSTINVERT, (~dest & 0xFFFFFF) | 0xFF000000}, {BLACKNESS, 0xFF000000},
      {WHITENESS, 0xFFFFFFFF},
  };
  for (const TCase& c : cases) {
    TSurface s = FilledSurface(3, 3, dest);
    TDC dc(s);
    dc.SelectBrush({BS_SOLID, brush});
    EXPECT_TRUE(dc.PatBlt(2, 2, -1, -1, c.Rop));  // extents normalised: the pixel (1, 1)
    EXPECT_EQ(s.GetPixel(1, 1), c.Expected) << std::hex << c.Rop;
    EXPECT_EQ(s.GetPixel(0, 0), dest);
    EXPECT_EQ(s.GetPixel(2, 2), dest);
  }
}

TEST(DCFillsTest, PatBltRefusesSourceCodesAndHollowBrushDrawsNothing) {
  TSurface s = FilledSurface(2, 2, White);
  TDC dc(s);
  // SRCCOPY needs a source, so PatBlt refuses it.
  EXPECT_FALSE(dc.PatBlt(0, 0, 2, 2, SRCCOPY));
  dc.SelectBrush({BS_NULL, 0});
  EXPECT_TRUE(dc.PatBlt(0, 0, 2, 2, PATCOPY));
  EXPECT_EQ(s.GetPixel(0, 0), White);
  // DSTINVERT reads no brush, so the hollow brush does not stop it.
  EXPECT_TRUE(dc.PatBlt(0, 0, 2, 2, DSTINVERT));
  EXPECT_EQ(s.GetPixel(0, 0), Black);
}

TEST(DCFillsTest, PixelsThroughTheContext) {
  TSurface s(4, 4);
  // With origin (1, 1), logical (0, 0) is device (1, 1); the visible region is the device box (1,
  // 1) to (3, 3).
  TDC dc(s, {1, 1}, TRegion(TRect{1, 1, 3, 3}), TPixelAccess::ThroughCalls);
  // SetPixel returns the colour actually set, with the system colour resolved.
  EXPECT_EQ(dc.SetPixel(0, 0, SYSCOLOR_FLAG | COLOR_BTNSHADOW), RGB(128, 128, 128));
  EXPECT_EQ(s.GetPixel(1, 1), 0xFF808080u);
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(128, 128, 128));
  // Logical (2, 0) is device (3, 1), outside the visible box, so it is rejected with CLR_INVALID
  // and the surface stays untouched.
  EXPECT_EQ(dc.SetPixel(2, 0, RGB(1, 1, 1)), CLR_INVALID);
  EXPECT_EQ(dc.GetPixel(-1, 0), CLR_INVALID);
  EXPECT_EQ(s.GetPixel(3, 1), 0u);
  dc.SetViewportOrg({1, 1});
  // Surface (2, 2) is still zero; read back as a colour, its alpha is dropped, giving RGB(0, 0,
  // 0).
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));  // surface (2, 2)
  EXPECT_EQ(dc.GetPixel(-1, -1), RGB(128, 128, 128));
}
