// Bitmaps of random pixels for comparing the composition loops with plain
// per-pixel loops. Alphas favour 0 and 255, the cases the loops treat apart.
#pragma once

#include "draw/LuBitmap.h"

#include <memory>
#include <random>

inline TKColor RandomPixel(std::mt19937& random) {
  const TKColor rgb = random() & KColorRGBMask;
  switch (random() % 4) {
    case 0: return rgb;
    case 1: return rgb | 0xFF000000;
    default: return rgb | (random() << 24);
  }
}

inline std::unique_ptr<TLuBitmap> RandomBitmap(std::mt19937& random, int width, int height) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetSize(width, height);
  for (TKColor& pixel : bitmap->Pixels()) pixel = RandomPixel(random);
  return bitmap;
}

inline std::vector<TKColor> PixelsOf(TLuBitmap& bitmap) {
  return {bitmap.Pixels().begin(), bitmap.Pixels().end()};
}
