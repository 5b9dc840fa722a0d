#include "platform/framework/streams/Float80.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

constexpr int ExtendedBias = 16383;
constexpr int DoubleBias = 1023;
constexpr uint64_t IntegerBit = uint64_t(1) << 63;

// value >> shift, rounded half to even.
uint64_t ShiftRightRounded(uint64_t value, int shift) {
  if (shift <= 0) return value;
  if (shift > 64) return 0;
  unsigned __int128 wide = value;
  uint64_t kept = uint64_t(wide >> shift);
  unsigned __int128 rest = wide & ((((unsigned __int128)1) << shift) - 1);
  unsigned __int128 half = (unsigned __int128)(1) << (shift - 1);
  if (rest > half || (rest == half && (kept & 1))) ++kept;
  return kept;
}

double Signed(bool negative, uint64_t magnitudeBits) {
  return std::bit_cast<double>(magnitudeBits | (negative ? IntegerBit : 0));
}

}  // namespace

TExtended80 DoubleToExtended(double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  bool negative = (bits >> 63) != 0;
  int exponent = int((bits >> 52) & 0x7FF);
  uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
  uint64_t mantissa = 0;
  int biased = 0;
  if (exponent == 0x7FF) {
    biased = 0x7FFF;
    mantissa = IntegerBit | (fraction << 11);
  } else if (exponent != 0) {
    biased = exponent - DoubleBias + ExtendedBias;
    mantissa = IntegerBit | (fraction << 11);
  } else if (fraction != 0) {
    int shift = std::countl_zero(fraction);
    mantissa = fraction << shift;
    biased = 1 - DoubleBias + ExtendedBias - (shift - 11);
  }
  TExtended80 result{};
  for (int i = 0; i < 8; ++i) result[size_t(i)] = uint8_t(mantissa >> (8 * i));
  uint16_t signExponent = uint16_t(biased | (negative ? 0x8000 : 0));
  result[8] = uint8_t(signExponent);
  result[9] = uint8_t(signExponent >> 8);
  return result;
}

double ExtendedToDouble(const TExtended80& value) {
  uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= uint64_t(value[size_t(i)]) << (8 * i);
  int signExponent = value[8] | (value[9] << 8);
  bool negative = (signExponent & 0x8000) != 0;
  int biased = signExponent & 0x7FFF;
  if (biased == 0x7FFF) {
    bool infinite = (mantissa << 1) == 0;
    return Signed(negative, std::bit_cast<uint64_t>(infinite ? std::numeric_limits<double>::infinity()
                                                             : std::numeric_limits<double>::quiet_NaN()));
  }
  if (mantissa == 0) return Signed(negative, 0);
  int shift = std::countl_zero(mantissa);
  mantissa <<= shift;
  // The value is mantissa * 2^(exponent - 63) with the top mantissa bit set.
  int exponent = (biased == 0 ? 1 : biased) - ExtendedBias - shift;
  if (exponent > DoubleBias) return Signed(negative, std::bit_cast<uint64_t>(std::numeric_limits<double>::infinity()));
  if (exponent >= 1 - DoubleBias) {
    uint64_t significand = ShiftRightRounded(mantissa, 11);
    if (significand == uint64_t(1) << 53) {
      significand >>= 1;
      ++exponent;
      if (exponent > DoubleBias)
        return Signed(negative, std::bit_cast<uint64_t>(std::numeric_limits<double>::infinity()));
    }
    uint64_t bits = (uint64_t(exponent + DoubleBias) << 52) | (significand & ((uint64_t(1) << 52) - 1));
    return Signed(negative, bits);
  }
  // Subnormal: the fraction field holds value / 2^-1074; rounding up may
  // carry into the smallest normal exponent, which the encoding absorbs.
  int subnormalShift = 11 + (1 - DoubleBias - exponent);
  return Signed(negative, ShiftRightRounded(mantissa, subnormalShift));
}
