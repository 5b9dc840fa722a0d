/*
 * Tests the PNG reader and writer. It round-trips a pattern, decodes grey and RGB files made with
 * libpng's simplified write API, and rejects cut, corrupted and non-PNG input. One test patches
 * the header chunk to claim a large size and recomputes its checksum with the local CRC, so only
 * the reader's size-against-data check is left to refuse it.
 */
#include "ImageFixtures.h"

#include "platform/image/ImageError.h"
#include "platform/image/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

namespace {

// A PNG in another layout than RGBA, written with libpng's simplified API.
std::vector<uint8_t> EncodeWithLibpng(int width, int height, png_uint_32 format, const std::vector<uint8_t>& pixels) {
  // The simplified API needs a zeroed png_image with its version set before use.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = format;
  png_alloc_size_t size = 0;
  // The first call, with no buffer, only reports the needed size. The second writes the data, and
  // the resize keeps the byte count it returns; a row stride of 0 means packed rows.
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
  std::vector<uint8_t> bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr));
  bytes.resize(size);
  return bytes;
}

// A bit-at-a-time CRC. `0u - (crc & 1)` is all ones when the low bit is set and zero otherwise, so
// the constant is XORed in only after shifting out a 1.
uint32_t Crc32(std::span<const uint8_t> bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (uint8_t b : bytes) {
    crc ^= b;
    for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
  }
  return ~crc;
}

// PNG stores chunk integers big-endian, most significant byte first.
void PutBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (24 - 8 * i));
}

TEST(PngFile, RoundTripKeepsEveryPixelAndAlpha) {
  const TSurface original = PatternSurface(7, 5, 3);
  const std::vector<uint8_t> png = WritePng(original);
  EXPECT_TRUE(IsPng(png));
  const TSurface back = ReadPng(png);
  ASSERT_EQ(back.Width(), 7);
  ASSERT_EQ(back.Height(), 5);
  EXPECT_EQ(PixelsOf(back), PixelsOf(original));
}

TEST(PngFile, OtherLayoutsBecomeRgbaWithOpaqueAlpha) {
  const std::vector<uint8_t> grey = EncodeWithLibpng(2, 1, PNG_FORMAT_GRAY, {0x10, 0xF0});
  // A grey sample becomes equal R, G and B with opaque alpha, and RGB bytes 1,2,3 read as
  // $FF010203.
  EXPECT_EQ(PixelsOf(ReadPng(grey)), (std::vector<TPixel>{0xFF101010, 0xFFF0F0F0}));
  const std::vector<uint8_t> rgb = EncodeWithLibpng(1, 2, PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(PixelsOf(ReadPng(rgb)), (std::vector<TPixel>{0xFF010203, 0xFF040506}));
}

TEST(PngFile, DamagedDataIsAnError) {
  std::vector<uint8_t> png = WritePng(PatternSurface(4, 4, 1));
  // Twenty bytes end inside the header chunk: 8 of signature, 8 of length and type, and 4 of the
  // width.
  EXPECT_THROW(ReadPng(std::vector<uint8_t>(png.begin(), png.begin() + 20)), EImageError);
  png[20] ^= 0x55;  // inside the header chunk: its checksum no longer matches
  EXPECT_THROW(ReadPng(png), EImageError);
  EXPECT_THROW(ReadPng(std::vector<uint8_t>{'B', 'M'}), EImageError);
  EXPECT_THROW(WritePng(TSurface()), EImageError);
}

TEST(PngFile, HeaderPromisingMoreThanTheDataCanHoldIsRefused) {
  // The header chunk (with a valid checksum) claims 8000x8000 for a file of a few dozen bytes.
  std::vector<uint8_t> png = WritePng(PatternSurface(1, 1, 1));
  // Width and height sit at 16 and 20, after the 8-byte signature and the chunk's 4-byte length
  // and 4-byte type.
  PutBigEndian(png, 16, 8000);
  PutBigEndian(png, 20, 8000);
  // The checksum covers the chunk type and its 13 data bytes, offsets 12 to 28, and is stored
  // right after them at 29.
  PutBigEndian(png, 29, Crc32(std::span(png).subspan(12, 17)));
  try {
    ReadPng(png);
    ADD_FAILURE() << "no error";
  } catch (const EImageError& e) {
    EXPECT_STREQ(e.what(), "image size too large for the data");
  }
}

}  // namespace
