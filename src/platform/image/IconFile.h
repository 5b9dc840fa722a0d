// Icon (.ico) and cursor (.cur) files: several images per file, each either a
// bitmap with an AND mask or a PNG. Reading gives every image with its own
// alpha (32-bit images keep theirs; other images, and 32-bit images whose alpha
// is all zero, take alpha 0 where the AND mask is set). A cursor image keeps
// the hot spot of its directory entry; an icon's hot spot is its centre.
// Writing stores every image as a 32-bit bitmap with its AND mask.
// Errors throw EImageError; the file helpers put the path in front.
#pragma once

#include "platform/gfx/Icon.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

enum class TIconKind : uint16_t { Icon = 1, Cursor = 2 };

struct TIconFile {
  TIconKind Kind = TIconKind::Icon;
  std::vector<TIconImage> Images;
};

// True when `data` starts like an icon or cursor file.
bool IsIconFile(std::span<const uint8_t> data);

TIconFile ReadIconFile(std::span<const uint8_t> data);
std::vector<uint8_t> WriteIconFile(const TIconFile& file);

// The image to show at `wanted` size: the smallest one at least that large in
// both directions, else the largest; the first of equal candidates. Throws
// EImageError when `images` is empty.
const TIconImage& BestIconImage(std::span<const TIconImage> images, TSize wanted);

TIconFile LoadIconFile(const std::filesystem::path& path);
void SaveIconFile(const std::filesystem::path& path, const TIconFile& file);
