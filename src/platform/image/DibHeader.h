// Reading the header part of a device-independent bitmap: the info header of
// any generation (core, info, V2-V5), the separate bit masks and the palette.
// The result is validated: a supported bit count and compression, contiguous
// masks, and a size CheckImageSize accepts.
#pragma once

#include "platform/gfx/Color.h"
#include "platform/image/ByteReader.h"
#include "platform/image/DibFormat.h"

#include <cstdint>
#include <vector>

// One colour channel of a bit-field pixel: (pixel & Mask) >> Shift gives 0..Max.
struct TDibChannel {
  uint32_t Mask = 0;
  int Shift = 0;
  uint32_t Max = 0;

  static TDibChannel FromMask(uint32_t mask);
  // The channel scaled to 0..255, rounded to nearest; `absent` when Mask is 0.
  uint8_t Extract(uint32_t pixel, uint8_t absent) const;
};

struct TDibHeader {
  uint32_t HeaderSize = 0;
  int Width = 0;
  int Height = 0;        // always positive
  bool TopDown = false;  // rows stored top row first
  int BitCount = 0;
  uint32_t Compression = BI_RGB;
  // 16- and 32-bit pixels; Alpha.Mask is 0 when the pixels carry no alpha.
  TDibChannel Red, Green, Blue, Alpha;
  // True when a header or mask block names the alpha mask; otherwise the 32-bit
  // default puts alpha in the fourth byte, where all zeros mean "opaque".
  bool AlphaIsExplicit = false;
  // For 1, 4 and 8 bits: exactly 2^BitCount opaque colours (missing ones black).
  std::vector<TPixel> Palette;
};

// Reads the header starting at the reader's position and leaves the reader just
// after the palette (where icon images keep their pixels).
TDibHeader ReadDibHeader(TByteReader& reader);

// Bytes per stored row: rows are padded to a multiple of 4 bytes.
uint64_t DibStride(int width, int bitCount);
