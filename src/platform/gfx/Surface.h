// TSurface: a 32-bit top-down pixel store addressable as memory.
// Rows are Width pixels long with no padding (Pitch() == Width); a new surface is
// zero-filled. Pixels are TPixel ($AARRGGBB, bytes B, G, R, A in memory).
#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

#include <cstddef>
#include <memory>

class TSurface {
public:
  TSurface() = default;
  // Throws std::bad_alloc (or std::length_error for absurd sizes) when the store cannot be made.
  TSurface(int width, int height);

  TSurface(const TSurface& other);
  TSurface& operator=(const TSurface& other);
  TSurface(TSurface&&) noexcept;
  TSurface& operator=(TSurface&&) noexcept;
  ~TSurface();

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  int Pitch() const { return FWidth; }  // in pixels
  bool IsEmpty() const { return FPixels == nullptr; }
  TRect Bounds() const { return {0, 0, FWidth, FHeight}; }

  TPixel* Pixels() { return FPixels.get(); }
  const TPixel* Pixels() const { return FPixels.get(); }
  TPixel* Row(int y) { return FPixels.get() + std::ptrdiff_t(y) * FWidth; }
  const TPixel* Row(int y) const { return FPixels.get() + std::ptrdiff_t(y) * FWidth; }

  // Bounds-checked access: reads outside give 0, writes outside are ignored.
  TPixel GetPixel(int x, int y) const;
  void SetPixel(int x, int y, TPixel p);

  // Every pixel in r (clipped to the surface) := p.
  void Fill(const TRect& r, TPixel p);

private:
  int FWidth = 0;
  int FHeight = 0;
  std::unique_ptr<TPixel[]> FPixels;
};
