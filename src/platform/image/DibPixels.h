// Decoding the pixel part of a device-independent bitmap into a surface.
// Uncompressed rows of 1 to 32 bits and RLE4/RLE8 data are understood; the
// stored row order (bottom-up or top-down) is undone, so the surface is top-down.
#pragma once

#include "platform/gfx/Surface.h"
#include "platform/image/ByteReader.h"
#include "platform/image/DibHeader.h"

// Whether the decoded alpha came from the file. Opaque images have alpha 255
// everywhere (icons then take transparency from their AND mask).
enum class TDibAlpha { Opaque, FromFile };

struct TDibImage {
  TSurface Pixels;
  TDibAlpha Alpha = TDibAlpha::Opaque;
};

// Decodes the pixels at the reader's position and leaves the reader after them.
// Uncompressed data must be complete ("truncated" otherwise) before anything
// is allocated.
TDibImage ReadDibPixels(const TDibHeader& header, TByteReader& reader);
