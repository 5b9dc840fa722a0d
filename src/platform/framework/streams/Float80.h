// The 80-bit extended float of tag 5 (little-endian: 64-bit mantissa with an
// explicit integer bit, then sign and 15-bit exponent), converted exactly from
// a double and back with rounding half to even.
#pragma once

#include <array>
#include <cstdint>

using TExtended80 = std::array<uint8_t, 10>;

TExtended80 DoubleToExtended(double value);
double ExtendedToDouble(const TExtended80& value);
