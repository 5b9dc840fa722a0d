// Run-length encoded bitmap data (RLE8 and RLE4). Pixels the data skips over
// with end-of-line or delta codes stay transparent (alpha 0); runs that go past
// the right edge or the last row are clipped. Data that ends without the
// end-of-bitmap code keeps what was decoded so far; a code cut in the middle
// is "truncated". Sizes far beyond what the data could describe are refused
// before the pixels are allocated.
#pragma once

#include "platform/gfx/Surface.h"
#include "platform/image/ByteReader.h"
#include "platform/image/DibHeader.h"

TSurface ReadDibRle(const TDibHeader& header, TByteReader& reader);
