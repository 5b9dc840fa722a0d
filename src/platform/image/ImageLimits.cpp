/*
 * Rejects non-positive sizes and sizes over MaxImagePixels, naming the size as e.g. "8192x16384".
 * A size of 8192x8192 is exactly at the limit and passes.
 */
#include "platform/image/ImageLimits.h"

#include "platform/image/ImageError.h"

#include <string>

void CheckImageSize(int64_t width, int64_t height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width <= 0 || height <= 0) throw EImageError("invalid image size " + size);
  // Bounding each factor first keeps the product from overflowing.
  if (width > MaxImagePixels || height > MaxImagePixels || width * height > MaxImagePixels)
    throw EImageError("image size " + size + " is too large");
}
