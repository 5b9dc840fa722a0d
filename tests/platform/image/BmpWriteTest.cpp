#include "ImageFixtures.h"

#include "platform/image/BmpFile.h"
#include "platform/image/ImageError.h"

#include <gtest/gtest.h>

namespace {

TEST(BmpWrite, ThirtyTwoBitRoundTripKeepsEveryPixelAndAlpha) {
  // Odd sizes so that row order and any padding slip would show.
  for (const TSize size : {TSize{1, 1}, TSize{3, 2}, TSize{5, 7}}) {
    const TSurface original = PatternSurface(size.cx, size.cy, uint32_t(size.cx));
    const TSurface back = ReadBmp(WriteBmp(original, TBmpFormat::Argb32));
    ASSERT_EQ(back.Width(), size.cx);
    ASSERT_EQ(back.Height(), size.cy);
    EXPECT_EQ(PixelsOf(back), PixelsOf(original)) << size.cx << "x" << size.cy;
  }
}

TEST(BmpWrite, FullyTransparentImageStaysTransparent) {
  const TSurface clear = MakeSurface(2, 1, {0x00102030, 0x00000000});
  EXPECT_EQ(PixelsOf(ReadBmp(WriteBmp(clear))), PixelsOf(clear));
}

TEST(BmpWrite, SixteenBitRoundTripKeepsFiveBitColoursAndDropsAlpha) {
  // Colours already on the 5-bit grid come back exactly; others go to the nearest step.
  struct TCase {
    TPixel In, Out;
  };
  const std::vector<TCase> cases = {
      {0xFF000000, 0xFF000000}, {0x00FFFFFF, 0xFFFFFFFF}, {0x80FF0000, 0xFFFF0000},
      {0xFF084210, 0xFF084210}, {0xFF010203, 0xFF000000}, {0xFF050607, 0xFF080808},
  };
  std::vector<TPixel> in, out;
  for (const TCase& c : cases) {
    in.push_back(c.In);
    out.push_back(c.Out);
  }
  const TSurface back = ReadBmp(WriteBmp(MakeSurface(3, 2, in), TBmpFormat::Rgb555));
  EXPECT_EQ(PixelsOf(back), out);
}

TEST(BmpWrite, SixteenBitRowsArePaddedAndBottomUp) {
  // Width 3 at 16 bits: 6 bytes of pixels plus 2 of padding per row.
  const std::vector<uint8_t> file = WriteBmp(MakeSurface(3, 2, {0xFFFF0000, 0, 0, 0, 0, 0xFF0000FF}),
                                             TBmpFormat::Rgb555);
  ASSERT_EQ(file.size(), 14u + 40u + 2u * 8u);
  const size_t pixels = 14 + 40;
  EXPECT_EQ(file[pixels + 4], 0x1F);  // bottom row first: its blue pixel at x = 2
  EXPECT_EQ(file[pixels + 8 + 1], 0x7C);  // then the top row with red at x = 0
}

TEST(BmpWrite, EmptySurfaceIsRefused) {
  EXPECT_THROW(WriteBmp(TSurface()), EImageError);
}

}  // namespace
