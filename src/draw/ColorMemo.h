// TColorMemo: remembers the results of a costly colour function that depends
// only on a pixel's colour bytes (not its alpha), such as ChangeHue for a fixed
// delta. A skin picture holds few distinct colours, so whole-bitmap passes
// compute each colour once. Direct-mapped: a colliding colour replaces the
// slot's entry, so results are always those of the function itself.
#pragma once

#include "draw/KColor.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

template <typename TFunction>
class TColorMemo {
public:
  // `expectedColors` sizes the table (a power of two between 256 and 16384 slots).
  TColorMemo(TFunction function, size_t expectedColors)
      : FFunction(function),
        FShift(32 - std::bit_width(std::bit_ceil(std::clamp<size_t>(expectedColors, 256, 16384)) - 1)),
        FKeys(size_t(1) << (32 - FShift), NoKey),
        FValues(FKeys.size()) {}

  TKColor operator()(TKColor color) {
    const uint32_t key = color & KColorRGBMask;
    // Fibonacci hashing spreads neighbouring colours of gradients over the table.
    const size_t slot = (key * 2654435769u) >> FShift;
    if (FKeys[slot] != key) {
      FKeys[slot] = key;
      FValues[slot] = FFunction(color);
    }
    return FValues[slot];
  }

private:
  static constexpr uint32_t NoKey = 0xFFFFFFFF;  // colour bytes never fill the top byte

  TFunction FFunction;
  unsigned FShift;
  std::vector<uint32_t> FKeys;
  std::vector<TKColor> FValues;
};
