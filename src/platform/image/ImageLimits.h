// Size checks made before any pixel store is allocated, so a corrupt or hostile
// header gives a clear error instead of a huge allocation or an overflow.
#pragma once

#include <cstdint>

// The largest image any reader accepts, in pixels (256 MB of 32-bit pixels).
constexpr int64_t MaxImagePixels = int64_t(1) << 26;

// Throws EImageError unless 0 < width, 0 < height and width * height <= MaxImagePixels.
void CheckImageSize(int64_t width, int64_t height);
