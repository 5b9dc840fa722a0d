/*
 * Runs parameterised decode tests on ReadBmp. Each TReadCase gives a TDibFixture, which BuildBmp
 * turns into file bytes, along with the expected size and top-down pixels. The cases cover every
 * bit depth, the core, V3, V4 and V5 headers, bit-field masks, alpha handling, and RLE8 and RLE4
 * runs, literals, deltas and clipping. Separate tests cover a palette with no colour count, a zero
 * pixel-data offset and RLE data with no end code.
 */
#include "ImageFixtures.h"

#include "platform/image/BmpFile.h"
#include "platform/image/ImageError.h"

#include <gtest/gtest.h>

namespace {

// Expected colours are ARGB. T has zero alpha and marks pixels that RLE codes never write.
constexpr TPixel K = 0xFF000000;  // opaque black
constexpr TPixel W = 0xFFFFFFFF;
constexpr TPixel R = 0xFFFF0000;
constexpr TPixel G = 0xFF00FF00;
constexpr TPixel B = 0xFF0000FF;
constexpr TPixel T = 0x00000000;  // skipped by RLE codes

struct TReadCase {
  const char* Name;
  TDibFixture File;
  int Width, Height;
  // Rows in the file may run either way, but expectations are always listed from the top row down.
  std::vector<TPixel> Expected;  // top-down
};

// Rows are given in file order, so a positive height stores the bottom row first: 0xA0 (bits 101)
// is the bottom row W K W. In the RLE8 case, 6, 1 paints red clipped to 4 pixels; the literal 2,
// 3, 2 with one pad byte plus a one-pixel blue run fill the middle row; the delta moves right 2
// before a green run of 2, and the rest of the top row stays T.
std::vector<TReadCase> ReadCases() {
  return {
      {"OneBitBottomUpPadded", {.Width = 3, .Height = 2, .BitCount = 1, .Palette = {0x000000, 0xFFFFFF},
        .Rows = {{0xA0}, {0x60}}},
       3, 2, {K, W, W, W, K, W}},
      {"FourBitTopDownShortPalette", {.Width = 3, .Height = -2, .BitCount = 4, .ColorsUsed = 3,
        .Palette = {0xFF0000, 0x00FF00, 0x0000FF}, .Rows = {{0x01, 0x20}, {0x22, 0xF0}}},
       3, 2, {R, G, B, B, B, K}},
      {"EightBit", {.Width = 2, .Height = 2, .BitCount = 8, .ColorsUsed = 2, .Palette = {0x123456, 0xABCDEF},
        .Rows = {{1, 0}, {0, 1}}},
       2, 2, {0xFF123456, 0xFFABCDEF, 0xFFABCDEF, 0xFF123456}},
      {"TwentyFourBitBottomUp", {.Width = 3, .Height = 2, .BitCount = 24,
        .Rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18}}},
       3, 2, {0xFF0C0B0A, 0xFF0F0E0D, 0xFF121110, 0xFF030201, 0xFF060504, 0xFF090807}},
      {"TwentyFourBitTopDown", {.Width = 3, .Height = -2, .BitCount = 24,
        .Rows = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18}}},
       3, 2, {0xFF030201, 0xFF060504, 0xFF090807, 0xFF0C0B0A, 0xFF0F0E0D, 0xFF121110}},
      {"SixteenBit555", {.Width = 2, .Height = 1, .BitCount = 16, .Rows = {{0x00, 0x7C, 0x10, 0x02}}},
       2, 1, {R, 0xFF008484}},
      {"SixteenBit565BitFields", {.Width = 2, .Height = 1, .BitCount = 16, .Compression = BI_BITFIELDS,
        .Masks = {0xF800, 0x07E0, 0x001F}, .Rows = {{0x00, 0xF8, 0x00, 0x04}}},
       2, 1, {R, 0xFF008200}},
      {"SixteenBitChannelWiderThanEightBits", {.Width = 2, .Height = 1, .BitCount = 16, .Compression = BI_BITFIELDS,
        .Masks = {0xFFC0, 0x003E, 0x0001}, .Rows = {{0xC1, 0xFF, 0x20, 0x80}}},
       2, 1, {0xFFFF00FF, 0xFF808400}},
      {"SixteenBit1555AlphaInV3Header", {.HeaderSize = BITMAPV3INFOHEADER_SIZE, .Width = 2, .Height = 1,
        .BitCount = 16, .Compression = BI_BITFIELDS, .Masks = {0x7C00, 0x03E0, 0x001F, 0x8000},
        .Rows = {{0x1F, 0x80, 0x00, 0x7C}}},
       2, 1, {B, 0x00FF0000}},
      {"ThirtyTwoBitZeroAlphaIsOpaque", {.Width = 2, .Height = 1, .BitCount = 32,
        .Rows = {{1, 2, 3, 0, 4, 5, 6, 0}}},
       2, 1, {0xFF030201, 0xFF060504}},
      {"ThirtyTwoBitAlphaKept", {.Width = 2, .Height = 1, .BitCount = 32, .Rows = {{1, 2, 3, 0, 4, 5, 6, 128}}},
       2, 1, {0x00030201, 0x80060504}},
      {"ThirtyTwoBitV5MasksWithExplicitZeroAlpha", {.HeaderSize = BITMAPV5HEADER_SIZE, .Width = 2, .Height = 1,
        .BitCount = 32, .Compression = BI_BITFIELDS, .Masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
        .Rows = {{10, 20, 30, 0, 40, 50, 60, 0}}},
       2, 1, {0x000A141E, 0x0028323C}},
      {"V4HeaderMasksIgnoredWithoutBitFields", {.HeaderSize = BITMAPV4HEADER_SIZE, .Width = 1, .Height = 1,
        .BitCount = 32, .Masks = {1, 2, 4, 8}, .Rows = {{1, 2, 3, 255}}},
       1, 1, {0xFF030201}},
      {"CoreHeaderThreeBytePalette", {.HeaderSize = BITMAPCOREHEADER_SIZE, .Width = 2, .Height = 1,
        .BitCount = 1, .Palette = {0x112233, 0x445566}, .Rows = {{0x80}}},
       2, 1, {0xFF445566, 0xFF112233}},
      {"Rle8RunsLiteralsDeltaClipping", {.Width = 4, .Height = 3, .BitCount = 8, .Compression = BI_RLE8,
        .ColorsUsed = 4, .Palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF},
        .Raw = {6, 1, 0, 0,                   // bottom row: a run clipped at the edge
                0, 3, 2, 3, 2, 0, 1, 3, 0, 0,  // literals with padding, then a run
                0, 2, 2, 0, 2, 2, 0, 1}},      // delta right by 2, a run, end of bitmap
       4, 3, {T, T, G, G, G, B, G, B, R, R, R, R}},
      {"Rle4RunsAndOddLiterals", {.Width = 8, .Height = 1, .BitCount = 4, .Compression = BI_RLE4,
        .ColorsUsed = 3, .Palette = {0x000000, 0xFF0000, 0x00FF00},
        .Raw = {3, 0x12, 0, 5, 0x12, 0x01, 0x20, 0, 0, 1}},
       8, 1, {R, G, R, R, G, K, R, G}},
  };
}

// Makes gtest print the case name on failure instead of the raw bytes.
void PrintTo(const TReadCase& c, std::ostream* os) {
  *os << c.Name;
}

class BmpRead : public testing::TestWithParam<TReadCase> {};

// In 16-bit cases, narrow channels are widened by repeating their top bits (5-bit 16 becomes 0x84,
// 6-bit 32 becomes 0x82), and a 10-bit channel keeps its top 8 bits (512 becomes 0x80).
TEST_P(BmpRead, DecodesToTopDownPixels) {
  const TReadCase& c = GetParam();
  const TSurface s = ReadBmp(BuildBmp(c.File));
  ASSERT_EQ(s.Width(), c.Width);
  ASSERT_EQ(s.Height(), c.Height);
  EXPECT_EQ(PixelsOf(s), c.Expected);
}

// Each case's Name becomes its test suffix, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Formats, BmpRead, testing::ValuesIn(ReadCases()),
                         [](const testing::TestParamInfo<TReadCase>& param) { return param.param.Name; });

TEST(BmpRead, PaletteWithoutCountHasFullSize) {
  // 8 bits and a colour count of 0: all 256 entries are stored and index 255 works.
  std::vector<uint32_t> palette(256, 0);
  palette[255] = 0x00FF00;
  // A colour count of 0 at 8 bits means all 256 palette entries are stored, so index 255 is valid.
  const TSurface s = ReadBmp(BuildBmp({.Width = 1, .Height = 1, .BitCount = 8, .Palette = palette, .Rows = {{255}}}));
  EXPECT_EQ(s.GetPixel(0, 0), G);
}

TEST(BmpRead, ZeroPixelOffsetMeansPixelsFollowThePalette) {
  std::vector<uint8_t> file = BuildBmp({.Width = 1, .Height = 1, .BitCount = 24, .Rows = {{1, 2, 3}}});
  // Bytes 10 to 13 of a BMP file hold the offset of the pixel data. Setting it to zero makes the
  // reader take the pixels as starting right after the header and palette.
  std::fill(file.begin() + 10, file.begin() + 14, 0);
  EXPECT_EQ(ReadBmp(file).GetPixel(0, 0), 0xFF030201);
}

TEST(BmpRead, RleDataWithoutEndCodeKeepsWhatWasDecoded) {
  const TSurface s = ReadBmp(BuildBmp({.Width = 2, .Height = 2, .BitCount = 8, .Compression = BI_RLE8,
                                       .ColorsUsed = 2, .Palette = {0, 0xFF0000}, .Raw = {2, 1}}));
  // Only the first run of two red pixels on the bottom row is decoded, and the top row stays T.
  EXPECT_EQ(PixelsOf(s), (std::vector<TPixel>{T, T, R, R}));
}

}  // namespace
