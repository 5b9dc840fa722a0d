// TBigUnsigned: an unsigned integer of any size, with just what exact
// conversions between decimal text and binary floats need: building from
// decimal digits, scaling by powers of two and ten, and a quotient that is
// known to be small. 32-bit limbs, least significant first, no leading zero
// limbs (zero has none).
#pragma once

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

class TBigUnsigned {
public:
  TBigUnsigned() = default;
  explicit TBigUnsigned(uint64_t value) {
    for (; value != 0; value >>= 32) FLimbs.push_back(uint32_t(value));
  }

  // From ASCII decimal digits, nine at a time.
  static TBigUnsigned FromDigits(std::string_view digits) {
    TBigUnsigned result;
    size_t chunk = digits.size() % 9 == 0 ? 9 : digits.size() % 9;
    for (size_t start = 0; start < digits.size(); start += chunk, chunk = 9) {
      uint32_t value = 0;
      uint32_t scale = 1;
      for (char digit : digits.substr(start, chunk)) {
        value = value * 10 + uint32_t(digit - '0');
        scale *= 10;
      }
      result.MultiplyAdd(scale, value);
    }
    return result;
  }

  int BitLength() const {
    if (FLimbs.empty()) return 0;
    return int(32 * FLimbs.size()) - std::countl_zero(FLimbs.back());
  }

  // this = this * factor + addend
  void MultiplyAdd(uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t& limb : FLimbs) {
      carry += uint64_t(limb) * factor;
      limb = uint32_t(carry);
      carry >>= 32;
    }
    if (carry != 0) FLimbs.push_back(uint32_t(carry));
    Trim();
  }

  void MultiplyByPowerOf10(int exponent) {
    // 10^e = 5^e * 2^e; 5^13 is the largest power of five in 32 bits.
    constexpr uint32_t FivePower13 = 1220703125;
    for (int left = exponent; left > 0; left -= 13) {
      uint32_t factor = left >= 13 ? FivePower13 : 1;
      if (left < 13)
        for (int i = 0; i < left; ++i) factor *= 5;
      MultiplyAdd(factor, 0);
    }
    ShiftLeft(exponent);
  }

  void ShiftLeft(int bits) {
    if (FLimbs.empty() || bits <= 0) return;
    size_t limbShift = size_t(bits / 32);
    int bitShift = bits % 32;
    FLimbs.insert(FLimbs.begin(), limbShift, 0);
    if (bitShift == 0) return;
    uint32_t carry = 0;
    for (size_t i = limbShift; i < FLimbs.size(); ++i) {
      uint32_t limb = FLimbs[i];
      FLimbs[i] = (limb << bitShift) | carry;
      carry = limb >> (32 - bitShift);
    }
    if (carry != 0) FLimbs.push_back(carry);
  }

  void ShiftRightOne() {
    for (size_t i = 0; i < FLimbs.size(); ++i) {
      uint32_t high = i + 1 < FLimbs.size() ? FLimbs[i + 1] : 0;
      FLimbs[i] = (FLimbs[i] >> 1) | (high << 31);
    }
    Trim();
  }

  friend std::strong_ordering operator<=>(const TBigUnsigned& a, const TBigUnsigned& b) {
    if (a.FLimbs.size() != b.FLimbs.size()) return a.FLimbs.size() <=> b.FLimbs.size();
    return std::lexicographical_compare_three_way(a.FLimbs.rbegin(), a.FLimbs.rend(), b.FLimbs.rbegin(),
                                                  b.FLimbs.rend());
  }
  friend bool operator==(const TBigUnsigned& a, const TBigUnsigned& b) = default;

  // this -= smaller, which must not exceed this.
  void Subtract(const TBigUnsigned& smaller) {
    int64_t borrow = 0;
    for (size_t i = 0; i < FLimbs.size(); ++i) {
      int64_t difference = int64_t(FLimbs[i]) - (i < smaller.FLimbs.size() ? smaller.FLimbs[i] : 0) - borrow;
      borrow = difference < 0;
      FLimbs[i] = uint32_t(difference + (borrow << 32));
    }
    Trim();
  }

  bool IsZero() const { return FLimbs.empty(); }

private:
  void Trim() {
    while (!FLimbs.empty() && FLimbs.back() == 0) FLimbs.pop_back();
  }

  std::vector<uint32_t> FLimbs;
};

// floor(numerator / denominator) for a quotient known to be below 2^127, and
// whether anything was left over.
struct TSmallQuotient {
  unsigned __int128 Quotient = 0;
  bool Inexact = false;
};

inline TSmallQuotient DivideSmall(TBigUnsigned numerator, TBigUnsigned denominator) {
  TSmallQuotient result;
  int bits = std::max(0, numerator.BitLength() - denominator.BitLength() + 1);
  denominator.ShiftLeft(bits - 1);
  for (int bit = bits - 1; bit >= 0; --bit) {
    if (numerator >= denominator) {
      numerator.Subtract(denominator);
      result.Quotient |= (unsigned __int128)1 << bit;
    }
    if (bit > 0) denominator.ShiftRightOne();
  }
  result.Inexact = !numerator.IsZero();
  return result;
}
