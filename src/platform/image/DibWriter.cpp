/*
 * Writes DIB headers and pixel rows. Both header writers share the 40 common info fields, and the
 * V5 writer adds masks, colour space and padding up to 124 bytes. The row writers each pack one
 * surface row into a zeroed, padded buffer, from the bottom row up. DibImageSize gives the byte
 * count these rows will take, for the headers' size fields.
 */
#include "platform/image/DibWriter.h"

#include "platform/image/DibFormat.h"
#include "platform/image/DibHeader.h"
#include "platform/image/ImageError.h"

#include <algorithm>
#include <vector>

namespace {

// 96 dots per inch divided by 0.0254 metres per inch is about 3779.5, rounded to 3780.
constexpr int32_t PixelsPerMeterAt96Dpi = 3780;

void WriteCommonFields(TByteWriter& out, uint32_t headerSize, int width, int height, int bitCount,
                       uint32_t compression, uint32_t imageSize) {
  out.WriteU32(headerSize);
  out.WriteI32(width);
  out.WriteI32(height);
  out.WriteU16(1);  // planes
  out.WriteU16(uint16_t(bitCount));
  out.WriteU32(compression);
  out.WriteU32(imageSize);
  out.WriteI32(PixelsPerMeterAt96Dpi);
  out.WriteI32(PixelsPerMeterAt96Dpi);
  out.WriteU32(0);  // colours used
  out.WriteU32(0);  // important colours
}

// Calls `packRow(y, rowBytes)` for every row from the bottom up and writes the
// padded results.
template <class TPackRow>
void WriteRowsBottomUp(TByteWriter& out, const TSurface& surface, int bitCount, TPackRow&& packRow) {
  // One reusable buffer of the padded stride, so the padding bytes are written as well.
  std::vector<uint8_t> row(size_t(DibStride(surface.Width(), bitCount)));
  for (int y = surface.Height() - 1; y >= 0; --y) {
    // Clearing is needed because the mask packer only ORs bits in, and the padding must be zero.
    std::fill(row.begin(), row.end(), 0);
    packRow(surface.Row(y), row.data());
    out.WriteBytes(row);
  }
}

uint16_t To555(TPixel p) {
  // Rounds to the nearest of 32 steps: 255 gives (7905 + 127) / 255 = 31, and 128 gives 16.
  const auto five = [](uint32_t c) { return uint16_t((c * 31 + 127) / 255); };
  return uint16_t((five((p >> 16) & 0xFF) << 10) | (five((p >> 8) & 0xFF) << 5) | five(p & 0xFF));
}

}  // namespace

void WriteBitmapInfoHeader(TByteWriter& out, int width, int storedHeight, int bitCount, uint32_t imageSize) {
  WriteCommonFields(out, BITMAPINFOHEADER_SIZE, width, storedHeight, bitCount, BI_RGB, imageSize);
}

// 40 common bytes, 16 of masks, 4 of colour space, 48 of end points and gamma and 4 of intent make
// 112; the remaining 12 are zeroed up to 124.
void WriteBitmapV5Header(TByteWriter& out, int width, int height, uint32_t imageSize) {
  const size_t start = out.Position();
  WriteCommonFields(out, BITMAPV5HEADER_SIZE, width, height, 32, BI_BITFIELDS, imageSize);
  out.WriteU32(0x00FF0000);
  out.WriteU32(0x0000FF00);
  out.WriteU32(0x000000FF);
  out.WriteU32(0xFF000000);
  out.WriteU32(LCS_sRGB);
  out.WriteZeros(36 + 12);  // colour-space end points and gamma: unused with sRGB
  out.WriteU32(LCS_GM_IMAGES);
  // Profile data offset and size, reserved: none.
  out.WriteZeros(BITMAPV5HEADER_SIZE - (out.Position() - start));
}

void WritePixelRows32(TByteWriter& out, const TSurface& surface) {
  WriteRowsBottomUp(out, surface, 32, [&](const TPixel* src, uint8_t* dst) {
    // Writes the low byte first, giving the blue, green, red, alpha byte order.
    for (int x = 0; x < surface.Width(); ++x, dst += 4)
      for (int i = 0; i < 4; ++i) dst[i] = uint8_t(src[x] >> (8 * i));
  });
}

void WritePixelRows555(TByteWriter& out, const TSurface& surface) {
  WriteRowsBottomUp(out, surface, 16, [&](const TPixel* src, uint8_t* dst) {
    for (int x = 0; x < surface.Width(); ++x, dst += 2) {
      const uint16_t v = To555(src[x]);
      dst[0] = uint8_t(v);
      dst[1] = uint8_t(v >> 8);
    }
  });
}

void WriteMaskRows(TByteWriter& out, const TSurface& surface) {
  WriteRowsBottomUp(out, surface, 1, [&](const TPixel* src, uint8_t* dst) {
    // The leftmost pixel takes the high bit: x = 9 sets 0x40 in byte 1.
    for (int x = 0; x < surface.Width(); ++x)
      if ((src[x] >> 24) == 0) dst[x / 8] |= uint8_t(0x80 >> (x % 8));
  });
}

uint32_t DibImageSize(const TSurface& surface, int bitCount) {
  // For example, 1000x1000 at 32 bits gives 4000 * 1000 = 4,000,000 bytes, well under the limit.
  const uint64_t size = DibStride(surface.Width(), bitCount) * uint64_t(surface.Height());
  // Leaves room for headers within the 32-bit size fields of the containers.
  if (size > 0xFFFF0000u) throw EImageError("image too large to write");
  return uint32_t(size);
}
