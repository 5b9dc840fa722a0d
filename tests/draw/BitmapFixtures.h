// Small bitmaps for pixel tests: a coordinate bitmap whose every pixel names
// its own position (red = x, green = y, blue = 7, opaque), so a copy shows
// which source pixel each target pixel received; and bitmaps from rows.
#pragma once

#include "draw/LuBitmap.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

inline TKColor CoordinatePixel(int x, int y) { return MakeKColor(uint8_t(x), uint8_t(y), 7, 255); }

inline std::unique_ptr<TLuBitmap> MakeCoordinateBitmap(int width, int height) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap->SetPixel(x, y, CoordinatePixel(x, y));
  return bitmap;
}

inline std::unique_ptr<TLuBitmap> MakeBitmap(const std::vector<std::vector<TKColor>>& rows) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetSize(int(rows.at(0).size()), int(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) bitmap->SetPixel(int(x), int(y), rows[y][x]);
  return bitmap;
}

// Every pixel of a bitmap, row by row.
inline std::vector<std::vector<TKColor>> PixelRows(const TLuBitmap& bitmap) {
  std::vector<std::vector<TKColor>> rows(size_t(bitmap.Height()));
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) rows[size_t(y)].push_back(bitmap.GetPixel(x, y));
  return rows;
}

// The source x of each pixel of row y of a target filled from a coordinate bitmap.
inline std::vector<int> SourceColumns(const TLuBitmap& target, int y) {
  std::vector<int> columns;
  for (int x = 0; x < target.Width(); ++x) columns.push_back(KColorRed(target.GetPixel(x, y)));
  return columns;
}

// A picture of the bitmap for failure messages: one line per row.
inline std::string Dump(const TLuBitmap& bitmap) {
  std::string text;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      char pixel[12];
      std::snprintf(pixel, sizeof pixel, " %08X", bitmap.GetPixel(x, y));
      text += pixel;
    }
    text += '\n';
  }
  return text;
}
