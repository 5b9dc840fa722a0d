/*
 * Converts between IEEE doubles and the 10-byte extended layout, and between that layout and an
 * exact sign, significand and power-of-two triple. Encode and Decode only pack and unpack the
 * bytes, and every conversion goes through them. Double to extended is exact: normal doubles are
 * rebiased, and subnormal doubles are renormalized through BinaryToExtended. Extended to double
 * normalizes first, then rounds half to even with ShiftRightRounded and handles overflow, carries
 * and subnormal results.
 */
#include "platform/framework/streams/Float80.h"

#include <bit>
#include <limits>

namespace {

constexpr int ExtendedBias = 16383;
constexpr int DoubleBias = 1023;
constexpr int MaxBiased = 0x7FFF;
// Bit 63 is also a double's sign bit, which is how Signed uses it.
constexpr uint64_t IntegerBit = uint64_t(1) << 63;
// The exponent of the mantissa's lowest bit in subnormal numbers.
constexpr int SubnormalExponent = 1 - ExtendedBias - 63;

// value >> shift, rounded half to even.
uint64_t ShiftRightRounded(uint64_t value, int shift) {
  if (shift <= 0) return value;
  // With a shift above 64, half is at least 2^64 and so exceeds any 64-bit value, so the result
  // rounds to 0.
  if (shift > 64) return 0;
  unsigned __int128 wide = value;
  uint64_t kept = uint64_t(wide >> shift);
  unsigned __int128 rest = wide & ((((unsigned __int128)1) << shift) - 1);
  unsigned __int128 half = (unsigned __int128)(1) << (shift - 1);
  // For example, 6 >> 2 keeps 1 with rest 2 equal to half, and the odd 1 rounds up to 2; 10 >> 2
  // keeps an even 2 and stays 2.
  if (rest > half || (rest == half && (kept & 1))) ++kept;
  return kept;
}

double Signed(bool negative, uint64_t magnitudeBits) {
  // Bit 63 of magnitudeBits must be clear, because it is overwritten by the sign.
  return std::bit_cast<double>(magnitudeBits | (negative ? IntegerBit : 0));
}

TExtended80 Encode(bool negative, uint64_t mantissa, int biased) {
  TExtended80 result{};
  for (int i = 0; i < 8; ++i) result[size_t(i)] = uint8_t(mantissa >> (8 * i));
  uint16_t signExponent = uint16_t(biased | (negative ? 0x8000 : 0));
  result[8] = uint8_t(signExponent);
  result[9] = uint8_t(signExponent >> 8);
  return result;
}

struct TFields {
  bool Negative;
  uint64_t Mantissa;
  int Biased;
};

TFields Decode(const TExtended80& value) {
  uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= uint64_t(value[size_t(i)]) << (8 * i);
  int signExponent = value[8] | (value[9] << 8);
  return {(signExponent & 0x8000) != 0, mantissa, signExponent & MaxBiased};
}

}  // namespace

TExtended80 DoubleToExtended(double value) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  bool negative = (bits >> 63) != 0;
  int exponent = int((bits >> 52) & 0x7FF);
  uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
  if (exponent == 0x7FF) return Encode(negative, IntegerBit | (fraction << 11), MaxBiased);
  // Adding 11 to the shift puts the 52 fraction bits just below the explicit integer bit; 1.0
  // (exponent 1023) becomes biased 16383.
  if (exponent != 0) return Encode(negative, IntegerBit | (fraction << 11), exponent - DoubleBias + ExtendedBias);
  // Zero and subnormal doubles are fraction x 2^-1074, which BinaryToExtended normalizes; a zero
  // fraction keeps its sign.
  return BinaryToExtended({negative, fraction, 1 - DoubleBias - 52});
}

double ExtendedToDouble(const TExtended80& value) {
  auto [negative, mantissa, biased] = Decode(value);
  if (biased == MaxBiased) {
    // The integer bit is ignored here. Any non-zero fraction becomes the standard quiet NaN, so
    // payloads are not kept.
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
    // Rounding 53 all-one bits up gives 2^53, so the result is renormalized, and this may now
    // overflow.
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

std::optional<TBinaryValue> ExtendedToBinary(const TExtended80& value) {
  auto [negative, mantissa, biased] = Decode(value);
  if (biased == MaxBiased) return std::nullopt;
  // A clear integer bit with a non-zero exponent (an unnormal) still means
  // mantissa x 2^(exponent - 63).
  return TBinaryValue{negative, mantissa, (biased == 0 ? 1 : biased) - ExtendedBias - 63};
}

TExtended80 BinaryToExtended(const TBinaryValue& value) {
  if (value.Significand == 0) return Encode(value.Negative, 0, 0);
  int shift = std::countl_zero(value.Significand);
  // For example, significand 1 and exponent 0 give shift 63 and biased 16383, with mantissa 2^63,
  // which is 1.0.
  int biased = value.Exponent - shift + 63 + ExtendedBias;
  if (biased >= 1) return Encode(value.Negative, value.Significand << shift, biased);
  // Below the normal range the mantissa is counted in units of 2^SubnormalExponent. Exactness of
  // the input means the right shift drops only zero bits.
  int subnormalShift = value.Exponent - SubnormalExponent;
  uint64_t mantissa = subnormalShift >= 0 ? value.Significand << subnormalShift : value.Significand >> -subnormalShift;
  return Encode(value.Negative, mantissa, 0);
}
