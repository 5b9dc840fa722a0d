// BMP files (Windows bitmaps): reading every common variant into a top-down
// surface and writing 32-bit (with alpha) or 16-bit 5-5-5 files.
//
// Read: core (OS/2), info, V2-V5 headers; 1, 4 and 8 bits with a palette
// (also RLE8/RLE4), 16 bits (5-5-5 or bit fields), 24 and 32 bits (default or
// bit-field layout), bottom-up or top-down. Opaque formats give alpha 255; a
// 32-bit file without bit fields whose alpha bytes are all zero is opaque.
// Errors throw EImageError; the file helpers put the path in front.
#pragma once

#include "platform/gfx/Surface.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

enum class TBmpFormat {
  Argb32,  // 32 bits per pixel, alpha kept
  Rgb555,  // 16 bits per pixel, 5 bits per colour, no alpha
};

TSurface ReadBmp(std::span<const uint8_t> data);
std::vector<uint8_t> WriteBmp(const TSurface& surface, TBmpFormat format = TBmpFormat::Argb32);

TSurface LoadBmpFile(const std::filesystem::path& path);
void SaveBmpFile(const std::filesystem::path& path, const TSurface& surface, TBmpFormat format = TBmpFormat::Argb32);
