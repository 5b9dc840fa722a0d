/*
 * Builds little-endian bitmap and icon bytes from TDibFixture fields through TByteWriter. BuildDib
 * lays out the header, masks, palette, padded rows, raw data and mask rows in that order. BuildBmp
 * adds the 14-byte file header, working out the pixel offset from the same fields. BuildIconFile
 * writes a directory and then the images. The surface helpers convert between pixel lists and
 * TSurface, or fill a surface from a seed.
 */
#include "ImageFixtures.h"

#include "platform/image/ByteWriter.h"

namespace {

// A core header holds only 16-bit width and height, planes and bit count. Every other size writes
// the 32-bit fields, and the 12 zero bytes are the image size and the two resolutions that these
// fixtures leave at zero.
void WriteHeader(TByteWriter& out, const TDibFixture& f) {
  const size_t start = out.Position();
  out.WriteU32(f.HeaderSize);
  if (f.HeaderSize == BITMAPCOREHEADER_SIZE) {
    out.WriteU16(uint16_t(f.Width));
    out.WriteU16(uint16_t(f.Height));
    out.WriteU16(1);
    out.WriteU16(f.BitCount);
    return;
  }
  out.WriteI32(f.Width);
  out.WriteI32(f.Height);
  out.WriteU16(1);
  out.WriteU16(f.BitCount);
  out.WriteU32(f.Compression);
  out.WriteZeros(12);
  out.WriteU32(f.ColorsUsed);
  out.WriteU32(0);
  // For headers larger than BITMAPINFOHEADER the masks sit inside the header, and the trailing
  // zeros then pad it to HeaderSize; HeaderSize 64 thus gives a 64-byte header.
  if (f.HeaderSize > BITMAPINFOHEADER_SIZE)
    for (uint32_t m : f.Masks) out.WriteU32(m);
  out.WriteZeros(f.HeaderSize - (out.Position() - start));
}

void WritePaddedRows(TByteWriter& out, const std::vector<std::vector<uint8_t>>& rows) {
  for (const std::vector<uint8_t>& row : rows) {
    out.WriteBytes(row);
    // Pads each row to a multiple of 4: 6 bytes get 2, while 4 bytes get 0 because of the outer %
    // 4.
    out.WriteZeros((4 - row.size() % 4) % 4);
  }
}

}  // namespace

std::vector<uint8_t> BuildDib(const TDibFixture& f) {
  TByteWriter out;
  WriteHeader(out, f);
  // Masks follow a plain 40-byte header only; larger headers already wrote them inside.
  if (f.HeaderSize == BITMAPINFOHEADER_SIZE)
    for (uint32_t m : f.Masks) out.WriteU32(m);
  // Each $00RRGGBB entry is stored blue, green, red, plus a zero byte except after a core header.
  // This matches the 3 or 4 bytes per entry that BuildBmp assumes.
  for (uint32_t c : f.Palette) {
    out.WriteU8(uint8_t(c));
    out.WriteU8(uint8_t(c >> 8));
    out.WriteU8(uint8_t(c >> 16));
    if (f.HeaderSize != BITMAPCOREHEADER_SIZE) out.WriteU8(0);
  }
  WritePaddedRows(out, f.Rows);
  out.WriteBytes(f.Raw);
  WritePaddedRows(out, f.MaskRows);
  return out.Take();
}

std::vector<uint8_t> BuildBmp(const TDibFixture& f) {
  const std::vector<uint8_t> dib = BuildDib(f);
  const size_t paletteSize = f.Palette.size() * (f.HeaderSize == BITMAPCOREHEADER_SIZE ? 3 : 4);
  const size_t maskSize = f.HeaderSize == BITMAPINFOHEADER_SIZE ? f.Masks.size() * 4 : 0;
  TByteWriter out;
  out.WriteTag("BM");
  out.WriteU32(uint32_t(14 + dib.size()));
  out.WriteU32(0);
  // Pixels start after the file header, the DIB header, any trailing masks and the palette: 14 +
  // 40 = 54 for the plain 24-bit fixture.
  out.WriteU32(uint32_t(14 + f.HeaderSize + maskSize + paletteSize));
  out.WriteBytes(dib);
  return out.Take();
}

std::vector<uint8_t> BuildIconFile(uint16_t type, const std::vector<TIconFixtureImage>& images) {
  TByteWriter out;
  out.WriteU16(0);
  out.WriteU16(type);
  out.WriteU16(uint16_t(images.size()));
  // Image data follows the 6-byte header and 16 bytes per entry, each image placed after the last:
  // two 100-byte images land at 38 and 138.
  uint32_t offset = uint32_t(6 + 16 * images.size());
  for (const TIconFixtureImage& image : images) {
    out.WriteU32(0);  // sizes and colour count: readers take them from the image
    // For cursors (type 2) these two fields carry the hot spot; icons get the fixed values 1 and
    // 32.
    out.WriteU16(type == 2 ? image.HotSpotX : 1);
    out.WriteU16(type == 2 ? image.HotSpotY : 32);
    out.WriteU32(uint32_t(image.Data.size()));
    out.WriteU32(offset);
    offset += uint32_t(image.Data.size());
  }
  for (const TIconFixtureImage& image : images) out.WriteBytes(image.Data);
  return out.Take();
}

TSurface MakeSurface(int width, int height, const std::vector<TPixel>& pixels) {
  TSurface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.Row(y)[x] = pixels[size_t(y * width + x)];
  return s;
}

std::vector<TPixel> PixelsOf(const TSurface& s) {
  std::vector<TPixel> pixels;
  for (int y = 0; y < s.Height(); ++y) pixels.insert(pixels.end(), s.Row(y), s.Row(y) + s.Width());
  return pixels;
}

TSurface PatternSurface(int width, int height, uint32_t seed) {
  TSurface s(width, height);
  // The seed is scrambled by a multiply. Each pixel then takes the next state of a multiply-add
  // step, so all 32 bits vary, alpha included.
  uint32_t state = seed * 2654435761u + 1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      s.Row(y)[x] = state;
    }
  return s;
}
