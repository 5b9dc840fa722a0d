#include "ImageFixtures.h"

#include "platform/image/IconFile.h"
#include "platform/image/ImageError.h"
#include "platform/image/PngFile.h"

#include <gtest/gtest.h>

namespace {

TIconImage Image(int width, int height, uint32_t seed, TPoint hotSpot = {}) {
  return {PatternSurface(width, height, seed), hotSpot};
}

TEST(IconFile, IconRoundTripKeepsEveryImageWithAlpha) {
  const TIconFile original{TIconKind::Icon, {Image(16, 16, 1), Image(32, 32, 2), Image(3, 5, 3)}};
  const TIconFile back = ReadIconFile(WriteIconFile(original));
  EXPECT_EQ(back.Kind, TIconKind::Icon);
  ASSERT_EQ(back.Images.size(), original.Images.size());
  for (size_t i = 0; i < back.Images.size(); ++i) {
    const TSurface& pixels = back.Images[i].Pixels;
    EXPECT_EQ(PixelsOf(pixels), PixelsOf(original.Images[i].Pixels)) << "image " << i;
    // Icons have no hot spot of their own; they point at their centre.
    EXPECT_EQ(back.Images[i].HotSpot, (TPoint{pixels.Width() / 2, pixels.Height() / 2}));
  }
}

TEST(IconFile, CursorRoundTripKeepsHotSpots) {
  const TIconFile original{TIconKind::Cursor, {Image(32, 32, 4, {5, 31}), Image(48, 48, 5, {47, 0})}};
  const TIconFile back = ReadIconFile(WriteIconFile(original));
  EXPECT_EQ(back.Kind, TIconKind::Cursor);
  ASSERT_EQ(back.Images.size(), 2u);
  EXPECT_EQ(back.Images[0].HotSpot, (TPoint{5, 31}));
  EXPECT_EQ(back.Images[1].HotSpot, (TPoint{47, 0}));
  EXPECT_EQ(PixelsOf(back.Images[1].Pixels), PixelsOf(original.Images[1].Pixels));
}

TEST(IconFile, WrittenMaskMarksFullyTransparentPixels) {
  // 2x1 icon: the mask row follows the 8 bytes of colour rows, padded to 4 bytes.
  const std::vector<uint8_t> file =
      WriteIconFile({TIconKind::Icon, {{MakeSurface(2, 1, {0x00FFFFFF, 0x01000000}), {}}}});
  const size_t mask = 6 + 16 + 40 + 8;
  ASSERT_EQ(file.size(), mask + 4);
  EXPECT_EQ(file[mask], 0x80);
}

// An 8-bit icon image with an AND mask: 2x2, bottom-up, the mask hides the
// top-left pixel (stored in the second row).
TDibFixture PaletteIconImage() {
  return {.Width = 2, .Height = 4, .BitCount = 8, .ColorsUsed = 2, .Palette = {0xFF0000, 0x0000FF},
          .Rows = {{0, 1}, {1, 0}}, .MaskRows = {{0x00}, {0x80}}};
}

TEST(IconFile, AndMaskGivesTransparencyToOpaqueFormats) {
  const TIconFile file = ReadIconFile(BuildIconFile(1, {{BuildDib(PaletteIconImage())}}));
  ASSERT_EQ(file.Images.size(), 1u);
  EXPECT_EQ(PixelsOf(file.Images[0].Pixels), (std::vector<TPixel>{0x000000FF, 0xFFFF0000, 0xFFFF0000, 0xFF0000FF}));
}

TEST(IconFile, ThirtyTwoBitImageUsesItsAlphaOrItsMaskWhenAlphaIsAllZero) {
  const auto read = [](std::vector<uint8_t> alphas) {
    const TDibFixture image{.Width = 2, .Height = 2, .BitCount = 32,
                            .Rows = {{1, 2, 3, alphas[0], 4, 5, 6, alphas[1]}}, .MaskRows = {{0x40}}};
    return PixelsOf(ReadIconFile(BuildIconFile(1, {{BuildDib(image)}})).Images[0].Pixels);
  };
  EXPECT_EQ(read({0, 0}), (std::vector<TPixel>{0xFF030201, 0x00060504}));
  EXPECT_EQ(read({0, 200}), (std::vector<TPixel>{0x00030201, 0xC8060504}));
}

TEST(IconFile, ReadsPngImagesAndCursorHotSpots) {
  const TSurface pixels = PatternSurface(4, 3, 9);
  const TIconFile file = ReadIconFile(BuildIconFile(2, {{WritePng(pixels), 3, 2}}));
  ASSERT_EQ(file.Images.size(), 1u);
  EXPECT_EQ(PixelsOf(file.Images[0].Pixels), PixelsOf(pixels));
  EXPECT_EQ(file.Images[0].HotSpot, (TPoint{3, 2}));
}

TEST(IconFile, BestImageForRequestedSize) {
  const std::vector<TIconImage> images = {Image(16, 16, 1), Image(48, 48, 2), Image(32, 32, 3),
                                          Image(32, 32, 4), Image(64, 20, 5)};
  struct TCase {
    TSize Wanted;
    size_t Expected;
  };
  const TCase cases[] = {
      {{32, 32}, 2},  // exact: the first of two equal images
      {{20, 20}, 2},  // smallest image at least as large
      {{8, 8}, 0},    // smaller than all: the smallest
      {{40, 16}, 4},  // a wide request fits the wide image first
      {{100, 100}, 1},  // larger than all: the largest
  };
  for (const TCase& c : cases)
    EXPECT_EQ(&BestIconImage(images, c.Wanted), &images[c.Expected]) << c.Wanted.cx << "x" << c.Wanted.cy;
  EXPECT_THROW(BestIconImage({}, {32, 32}), EImageError);
}

TEST(IconFile, WriterRefusesWhatItCannotStore) {
  EXPECT_THROW(WriteIconFile({TIconKind::Icon, {}}), EImageError);
  EXPECT_THROW(WriteIconFile({TIconKind::Icon, {TIconImage{}}}), EImageError);
  EXPECT_THROW(WriteIconFile({TIconKind::Cursor, {Image(2, 2, 1, {-1, 0})}}), EImageError);
}

}  // namespace
