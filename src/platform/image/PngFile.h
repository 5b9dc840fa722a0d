// PNG files through libpng: any PNG is read as 8-bit RGBA into a top-down
// surface (palettes, grey levels, 16-bit channels and transparency chunks are
// expanded; opaque images get alpha 255); surfaces are written as 8-bit RGBA.
// Errors throw EImageError; the file helpers put the path in front.
#pragma once

#include "platform/gfx/Surface.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// True when `data` starts with the PNG signature.
bool IsPng(std::span<const uint8_t> data);

TSurface ReadPng(std::span<const uint8_t> data);
std::vector<uint8_t> WritePng(const TSurface& surface);

TSurface LoadPngFile(const std::filesystem::path& path);
void SavePngFile(const std::filesystem::path& path, const TSurface& surface);
