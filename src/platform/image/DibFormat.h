// Constants of device-independent bitmaps (the pixel part of BMP files and of
// icon images), with the numeric values the file formats use.
#pragma once

#include <cstdint>

// Compression values of the info header.
enum : uint32_t {
  BI_RGB = 0,
  BI_RLE8 = 1,
  BI_RLE4 = 2,
  BI_BITFIELDS = 3,
  BI_JPEG = 4,
  BI_PNG = 5,
  BI_ALPHABITFIELDS = 6,
};

// Sizes of the header generations: the old OS/2 core header, the classic info
// header, its two mask-carrying extensions, and the V4 and V5 headers.
constexpr uint32_t BITMAPCOREHEADER_SIZE = 12;
constexpr uint32_t BITMAPINFOHEADER_SIZE = 40;
constexpr uint32_t BITMAPV2INFOHEADER_SIZE = 52;
constexpr uint32_t BITMAPV3INFOHEADER_SIZE = 56;
constexpr uint32_t BITMAPV4HEADER_SIZE = 108;
constexpr uint32_t BITMAPV5HEADER_SIZE = 124;

constexpr uint32_t BITMAPFILEHEADER_SIZE = 14;

// V5 colour space and rendering intent.
constexpr uint32_t LCS_sRGB = 0x73524742;  // 'sRGB'
constexpr uint32_t LCS_GM_IMAGES = 4;
