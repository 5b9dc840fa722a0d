// The 80-bit extended float of tag 5 (little-endian: 64-bit mantissa with an
// explicit integer bit, then sign and 15-bit exponent): converted exactly from
// a double and back with rounding half to even, and taken apart into (or put
// together from) its exact value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

using TExtended80 = std::array<uint8_t, 10>;

// The exact finite value (-1)^Negative x Significand x 2^Exponent.
struct TBinaryValue {
  bool Negative = false;
  uint64_t Significand = 0;
  int Exponent = 0;
};

// The format's precision and exponent range, for rounding into it: normal
// numbers lie in [2^MinExponent, 2^(MaxExponent + 1)), subnormal ones are
// multiples of 2^(MinExponent - Precision + 1).
struct TFloatFormat {
  int Precision;
  int MinExponent;
  int MaxExponent;
};
constexpr TFloatFormat ExtendedFormat{64, -16382, 16383};
constexpr TFloatFormat DoubleFormat{53, -1022, 1023};
constexpr TFloatFormat SingleFormat{24, -126, 127};

TExtended80 DoubleToExtended(double value);
double ExtendedToDouble(const TExtended80& value);

// Nothing for infinities and NaNs.
std::optional<TBinaryValue> ExtendedToBinary(const TExtended80& value);
// The value must be one the extended format holds exactly.
TExtended80 BinaryToExtended(const TBinaryValue& value);
