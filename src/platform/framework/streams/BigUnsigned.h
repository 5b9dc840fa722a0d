// TBigUnsigned: an unsigned integer of any size, with just what exact
// conversions between decimal text and binary floats need: building from
// decimal digits, scaling by powers of two and ten, and a quotient that is
// known to be small. 64-bit limbs, least significant first, no leading zero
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
    if (value != 0) FLimbs.push_back(value);
  }

  // From ASCII decimal digits, nineteen at a time.
  static TBigUnsigned FromDigits(std::string_view digits) {
    constexpr size_t ChunkSize = 19;
    TBigUnsigned result;
    size_t chunk = digits.size() % ChunkSize == 0 ? ChunkSize : digits.size() % ChunkSize;
    for (size_t start = 0; start < digits.size(); start += chunk, chunk = ChunkSize) {
      uint64_t value = 0;
      uint64_t scale = 1;
      for (char digit : digits.substr(start, chunk)) {
        value = value * 10 + uint64_t(digit - '0');
        scale *= 10;
      }
      result.MultiplyAdd(scale, value);
    }
    return result;
  }

  int BitLength() const {
    if (FLimbs.empty()) return 0;
    return int(64 * FLimbs.size()) - std::countl_zero(FLimbs.back());
  }

  // this = this * factor + addend
  void MultiplyAdd(uint64_t factor, uint64_t addend) {
    unsigned __int128 carry = addend;
    for (uint64_t& limb : FLimbs) {
      carry += (unsigned __int128)limb * factor;
      limb = uint64_t(carry);
      carry >>= 64;
    }
    if (carry != 0) FLimbs.push_back(uint64_t(carry));
    Trim();
  }

  void MultiplyByPowerOf10(int exponent) {
    // 10^e = 5^e * 2^e; 5^27 is the largest power of five in 64 bits.
    constexpr int Step = 27;
    for (int left = exponent; left > 0; left -= Step) {
      uint64_t factor = 1;
      for (int i = std::min(left, Step); i > 0; --i) factor *= 5;
      MultiplyAdd(factor, 0);
    }
    ShiftLeft(exponent);
  }

  void ShiftLeft(int bits) {
    if (FLimbs.empty() || bits <= 0) return;
    size_t limbShift = size_t(bits / 64);
    int bitShift = bits % 64;
    FLimbs.insert(FLimbs.begin(), limbShift, 0);
    if (bitShift == 0) return;
    uint64_t carry = 0;
    for (size_t i = limbShift; i < FLimbs.size(); ++i) {
      uint64_t limb = FLimbs[i];
      FLimbs[i] = (limb << bitShift) | carry;
      carry = limb >> (64 - bitShift);
    }
    if (carry != 0) FLimbs.push_back(carry);
  }

  // The low 128 bits of this >> bits.
  unsigned __int128 ShiftedDown(int bits) const {
    size_t limb = size_t(bits / 64);
    int bitShift = bits % 64;
    auto at = [this](size_t i) { return i < FLimbs.size() ? FLimbs[i] : 0; };
    auto window = [&](size_t i) {
      return bitShift == 0 ? at(i) : (at(i) >> bitShift) | (at(i + 1) << (64 - bitShift));
    };
    return (unsigned __int128)window(limb + 1) << 64 | window(limb);
  }

  friend std::strong_ordering operator<=>(const TBigUnsigned& a, const TBigUnsigned& b) {
    if (a.FLimbs.size() != b.FLimbs.size()) return a.FLimbs.size() <=> b.FLimbs.size();
    return std::lexicographical_compare_three_way(a.FLimbs.rbegin(), a.FLimbs.rend(), b.FLimbs.rbegin(),
                                                  b.FLimbs.rend());
  }

  // this -= value x factor x 2^(64 x limbShift), which must not exceed this.
  void SubtractProduct(const TBigUnsigned& value, uint64_t factor, size_t limbShift) {
    unsigned __int128 carry = 0;
    uint64_t borrow = 0;
    for (size_t i = 0; i + limbShift < FLimbs.size() && (i < value.FLimbs.size() || carry != 0 || borrow != 0); ++i) {
      carry += (unsigned __int128)(i < value.FLimbs.size() ? value.FLimbs[i] : 0) * factor;
      auto subtrahend = uint64_t(carry);
      carry >>= 64;
      uint64_t& limb = FLimbs[i + limbShift];
      uint64_t difference = limb - subtrahend - borrow;
      borrow = limb < subtrahend || (limb == subtrahend && borrow != 0);
      limb = difference;
    }
    Trim();
  }

  bool IsZero() const { return FLimbs.empty(); }

private:
  void Trim() {
    while (!FLimbs.empty() && FLimbs.back() == 0) FLimbs.pop_back();
  }

  std::vector<uint64_t> FLimbs;
};

// floor(numerator / denominator) for a quotient known to be below 2^127, and
// whether anything was left over.
struct TSmallQuotient {
  unsigned __int128 Quotient = 0;
  bool Inexact = false;
};

// Each step estimates what is left of the quotient from the leading 128
// bits, never above it; for quotients below 2^70, as met here, a step leaves
// at most a 2^-57 part of it, so a few steps settle it.
inline TSmallQuotient DivideSmall(TBigUnsigned numerator, const TBigUnsigned& denominator) {
  TSmallQuotient result;
  while (numerator >= denominator) {
    int shift = std::max(0, numerator.BitLength() - 128);
    unsigned __int128 divisor = denominator.ShiftedDown(shift) + 1;
    unsigned __int128 estimate = divisor == 0 ? 0 : numerator.ShiftedDown(shift) / divisor;
    estimate = std::max<unsigned __int128>(estimate, 1);
    numerator.SubtractProduct(denominator, uint64_t(estimate), 0);
    numerator.SubtractProduct(denominator, uint64_t(estimate >> 64), 1);
    result.Quotient += estimate;
  }
  result.Inexact = !numerator.IsZero();
  return result;
}
