// Small hand-made image files for the tests: bitmaps described field by field,
// so each test states exactly which bytes the reader sees.
#pragma once

#include "platform/gfx/Surface.h"
#include "platform/image/DibFormat.h"

#include <cstdint>
#include <string>
#include <vector>

struct TDibFixture {
  uint32_t HeaderSize = BITMAPINFOHEADER_SIZE;
  int32_t Width = 0;
  int32_t Height = 0;  // negative: top-down
  uint16_t BitCount = 24;
  uint32_t Compression = BI_RGB;
  uint32_t ColorsUsed = 0;
  // Inside V2+ headers, else after the header (bit-field compressions only).
  std::vector<uint32_t> Masks;
  std::vector<uint32_t> Palette;  // $00RRGGBB
  // Stored rows, each padded to 4 bytes by the builder; or raw data (RLE).
  std::vector<std::vector<uint8_t>> Rows;
  std::vector<uint8_t> Raw;
  // Icon images: rows of the AND mask after the pixels.
  std::vector<std::vector<uint8_t>> MaskRows;
};

// Header, masks, palette and pixels, as icon files hold them.
std::vector<uint8_t> BuildDib(const TDibFixture& f);
// A whole BMP file around BuildDib.
std::vector<uint8_t> BuildBmp(const TDibFixture& f);
// An icon (type 1) or cursor (type 2) file of the given images; hot spots go
// in the directory for cursors.
struct TIconFixtureImage {
  std::vector<uint8_t> Data;
  uint16_t HotSpotX = 0;
  uint16_t HotSpotY = 0;
};
std::vector<uint8_t> BuildIconFile(uint16_t type, const std::vector<TIconFixtureImage>& images);

// A surface from top-down rows of pixels.
TSurface MakeSurface(int width, int height, const std::vector<TPixel>& pixels);
// All pixels top-down, for comparing whole images in one assertion.
std::vector<TPixel> PixelsOf(const TSurface& s);
// A surface of pseudo-random pixels, alpha included; `seed` picks the pattern.
TSurface PatternSurface(int width, int height, uint32_t seed);
