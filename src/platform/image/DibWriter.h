// Writing device-independent bitmaps: the info headers and the pixel rows of
// the formats this program writes (32-bit with alpha, 16-bit 5-5-5, and the
// 1-bit AND mask of icons). Rows are written bottom-up, padded to 4 bytes.
#pragma once

#include "platform/gfx/Surface.h"
#include "platform/image/ByteWriter.h"

#include <cstdint>

// A 40-byte info header, uncompressed; `storedHeight` is the height field as
// written (icons store twice the image height).
void WriteBitmapInfoHeader(TByteWriter& out, int width, int storedHeight, int bitCount, uint32_t imageSize);
// A 124-byte V5 header for 32-bit pixels with the masks $00FF0000, $0000FF00,
// $000000FF and alpha $FF000000, so that even an all-transparent image reads back as such.
void WriteBitmapV5Header(TByteWriter& out, int width, int height, uint32_t imageSize);

// Pixel rows as blue, green, red, alpha bytes.
void WritePixelRows32(TByteWriter& out, const TSurface& surface);
// Pixel rows as 16-bit 5-5-5 (each channel rounded to the nearest of 32 steps); alpha is dropped.
void WritePixelRows555(TByteWriter& out, const TSurface& surface);
// Icon AND mask: bit 1 where the pixel is fully transparent.
void WriteMaskRows(TByteWriter& out, const TSurface& surface);

// The byte size of the rows the functions above write; EImageError when it does
// not fit the formats' 32-bit size fields.
uint32_t DibImageSize(const TSurface& surface, int bitCount);
