/*
 * Owns a zero-initialised array of width * height pixels with no row padding. The size is
 * validated before allocation, and copies duplicate the whole store. A moved-from surface becomes
 * an empty 0 x 0 surface. The pixel accessors clip against Bounds, so out-of-range reads give 0
 * and out-of-range writes do nothing.
 */
#include "platform/gfx/Surface.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

// A quarter of the address space of a 32-bit pointer would already be absurd
// for a window surface; this keeps width * height far from overflowing.
static constexpr int64_t MaxSurfacePixels = int64_t(1) << 28;

// Rejects negative sides and more than 2^28 pixels. The product is taken in 64 bits, so it cannot
// wrap: 16384 x 16384 is exactly the limit and passes, while 16384 x 16385 throws.
static size_t CheckedPixelCount(int width, int height) {
  if (width < 0 || height < 0)
    throw std::length_error("TSurface: negative size " + std::to_string(width) + "x" + std::to_string(height));
  const int64_t count = int64_t(width) * height;
  if (count > MaxSurfacePixels)
    throw std::length_error("TSurface: size " + std::to_string(width) + "x" + std::to_string(height) +
                            " exceeds the largest surface");
  return size_t(count);
}

TSurface::TSurface(int width, int height) {
  const size_t count = CheckedPixelCount(width, height);
  // A side of 0 leaves width and height at 0 too, so for 0 x 500 Bounds is empty and IsEmpty
  // holds.
  if (count == 0) return;  // a zero-area surface is simply empty
  FPixels.reset(new TPixel[count]());
  FWidth = width;
  FHeight = height;
}

TSurface::TSurface(const TSurface& other) : FWidth(other.FWidth), FHeight(other.FHeight) {
  if (other.FPixels) {
    const size_t count = size_t(FWidth) * FHeight;
    FPixels.reset(new TPixel[count]);
    std::memcpy(FPixels.get(), other.FPixels.get(), count * sizeof(TPixel));
  }
}

TSurface& TSurface::operator=(const TSurface& other) {
  // The copy is built before anything is replaced, so a failed allocation leaves this surface
  // unchanged.
  if (this != &other) *this = TSurface(other);
  return *this;
}

TSurface::TSurface(TSurface&& other) noexcept
    : FWidth(std::exchange(other.FWidth, 0)), FHeight(std::exchange(other.FHeight, 0)),
      FPixels(std::move(other.FPixels)) {}

TSurface& TSurface::operator=(TSurface&& other) noexcept {
  FWidth = std::exchange(other.FWidth, 0);
  FHeight = std::exchange(other.FHeight, 0);
  FPixels = std::move(other.FPixels);
  return *this;
}

TSurface::~TSurface() = default;

TPixel TSurface::GetPixel(int x, int y) const {
  return Bounds().Contains({x, y}) ? Row(y)[x] : 0;
}

void TSurface::SetPixel(int x, int y, TPixel p) {
  if (Bounds().Contains({x, y})) Row(y)[x] = p;
}

void TSurface::Fill(const TRect& r, TPixel p) {
  const TRect c = r.Intersect(Bounds());
  for (int y = c.Top; y < c.Bottom; ++y) std::fill_n(Row(y) + c.Left, c.Width(), p);
}
