#include "platform/framework/streams/FloatText.h"

#include "platform/framework/streams/BigUnsigned.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace {

using TUint128 = unsigned __int128;

// A decimal number as written: Mantissa runs from its first non-zero digit
// to its last digit (the point may lie among them), and the magnitude is
// those DigitCount digits, read as an integer, times 10^Exponent. Zero has
// no digits. Short numbers also have that integer at hand.
struct TDecimal {
  static constexpr int64_t ShortDigits = 19;

  bool Negative = false;
  std::string_view Mantissa;
  int64_t DigitCount = 0;
  int64_t Exponent = 0;
  uint64_t ShortInteger = 0;  // when DigitCount <= ShortDigits

  // The value lies in [10^(Magnitude - 1), 10^Magnitude).
  int64_t Magnitude() const { return DigitCount + Exponent; }
  // The digits without the point and without trailing zeros.
  std::string Digits() const {
    std::string digits;
    for (char c : Mantissa)
      if (c != '.') digits += c;
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
  }
};

// (Integer + f) x 2^Exponent with 0 <= f < 1, f > 0 exactly when Inexact.
struct TScaled {
  TUint128 Integer;
  int Exponent;
  bool Inexact;
};

constexpr int64_t ExponentLimit = 1'000'000'000;

template <typename T, size_t Count>
constexpr std::array<T, Count> Powers(T base) {
  std::array<T, Count> powers{};
  powers[0] = 1;
  for (size_t i = 1; i < Count; ++i) powers[i] = powers[i - 1] * base;
  return powers;
}
constexpr auto PowersOf10 = Powers<TUint128, 39>(10);
constexpr auto PowersOf5 = Powers<uint64_t, 26>(5);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int BitLength(TUint128 value) {
  auto high = uint64_t(value >> 64);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(uint64_t(value));
}

// The digits of the exponent part; saturates far beyond any float's range.
std::optional<int64_t> ParseExponent(std::string_view text) {
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = std::min(ExponentLimit, value * 10 + (c - '0'));
  }
  return negative ? -value : value;
}

std::optional<TDecimal> ParseDecimal(std::string_view text) {
  TDecimal decimal;
  size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    decimal.Negative = true;
    ++i;
  }
  bool seenDigit = false;
  bool seenPoint = false;
  size_t firstSignificant = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (IsDigit(c)) {
      seenDigit = true;
      decimal.Exponent -= seenPoint;
      if (c == '0' && decimal.DigitCount == 0) continue;
      if (decimal.DigitCount++ == 0) firstSignificant = i;
      if (decimal.DigitCount <= TDecimal::ShortDigits) decimal.ShortInteger = decimal.ShortInteger * 10 + uint64_t(c - '0');
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!seenDigit) return std::nullopt;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    std::optional<int64_t> exponent = ParseExponent(text.substr(i + 1));
    if (!exponent) return std::nullopt;
    decimal.Exponent += *exponent;
  }
  if (decimal.DigitCount == 0)
    decimal.Exponent = 0;
  else
    decimal.Mantissa = text.substr(firstSignificant, i - firstSignificant);
  return decimal;
}

// The decimal's magnitude scaled by a power of two, with at least
// `precision` + 2 bits unless it is exact. Short numbers (the usual ones)
// fit 128 bits; others take exact big-number arithmetic.
TScaled ScaleDecimal(const TDecimal& decimal, int precision) {
  if (decimal.DigitCount <= TDecimal::ShortDigits && decimal.Exponent >= -int64_t(PowersOf5.size() - 1) &&
      decimal.Exponent < int64_t(PowersOf10.size())) {
    uint64_t digits = decimal.ShortInteger;
    if (decimal.Exponent >= 0) {
      TUint128 power = PowersOf10[size_t(decimal.Exponent)];
      if (BitLength(digits) + BitLength(power) <= 128) return {digits * power, 0, false};
    } else {
      // digits / 10^k = (digits / 5^k) x 2^-k; 128 bits divided by less than
      // 2^59 leave more than 68.
      int shift = 128 - BitLength(digits);
      TUint128 numerator = TUint128(digits) << shift;
      uint64_t denominator = PowersOf5[size_t(-decimal.Exponent)];
      TUint128 quotient = numerator / denominator;
      return {quotient, int(decimal.Exponent) - shift, quotient * denominator != numerator};
    }
  }
  std::string significant = decimal.Digits();
  int64_t exponent = decimal.Magnitude() - int64_t(significant.size());
  TBigUnsigned numerator = TBigUnsigned::FromDigits(significant);
  TBigUnsigned denominator(1);
  if (exponent >= 0)
    numerator.MultiplyByPowerOf10(int(exponent));
  else
    denominator.MultiplyByPowerOf10(int(-exponent));
  int shift = precision + 2 - (numerator.BitLength() - denominator.BitLength());
  if (shift > 0)
    numerator.ShiftLeft(shift);
  else
    denominator.ShiftLeft(-shift);
  TSmallQuotient quotient = DivideSmall(std::move(numerator), denominator);
  return {quotient.Quotient, -shift, quotient.Inexact};
}

// Rounds to nearest, ties to even, into the format; nothing on overflow.
std::optional<TBinaryValue> RoundToFormat(const TScaled& value, bool negative, const TFloatFormat& format) {
  int length = BitLength(value.Integer);
  int top = length - 1 + value.Exponent;
  int step = std::max(top, format.MinExponent) - format.Precision + 1;
  int shift = step - value.Exponent;
  TUint128 kept = 0;
  bool roundUp = false;
  if (shift <= 0) {
    kept = value.Integer << -shift;
  } else if (shift <= length) {
    kept = shift == 128 ? 0 : value.Integer >> shift;
    TUint128 rest = shift == 128 ? value.Integer : value.Integer & ((TUint128(1) << shift) - 1);
    TUint128 half = TUint128(1) << (shift - 1);
    roundUp = rest > half || (rest == half && (value.Inexact || (kept & 1) != 0));
  }  // else the value is below half the smallest step: zero.
  kept += roundUp;
  if (kept == TUint128(1) << format.Precision) {
    kept >>= 1;
    ++step;
  }
  if (kept != 0 && step + BitLength(kept) - 1 > format.MaxExponent) return std::nullopt;
  return TBinaryValue{negative, uint64_t(kept), step};
}

TBinaryValue Largest(const TFloatFormat& format) {
  return {false, ~uint64_t(0) >> (64 - format.Precision), format.MaxExponent - format.Precision + 1};
}

std::string ShowBinary(const TBinaryValue& value);

// Values above the largest number that still read as it: up to the text
// shown for it, which is rounded and may lie above it.
std::optional<TBinaryValue> ReadAboveLargest(const TDecimal& decimal, const TFloatFormat& format) {
  TBinaryValue largest = Largest(format);
  std::string shownText = ShowBinary(largest);
  std::optional<TDecimal> shown = ParseDecimal(shownText);
  bool notAbove = decimal.Magnitude() != shown->Magnitude() ? decimal.Magnitude() < shown->Magnitude()
                                                            : decimal.Digits() <= shown->Digits();
  if (!notAbove) return std::nullopt;
  largest.Negative = decimal.Negative;
  return largest;
}

std::optional<TBinaryValue> DecimalToBinary(const TDecimal& decimal, const TFloatFormat& format) {
  if (decimal.DigitCount == 0) return TBinaryValue{decimal.Negative, 0, 0};
  // 8^(m - 1) <= 10^(m - 1) <= value < 10^m <= 8^m (the last for m <= 0)
  // settles values far out of range without big numbers.
  int64_t magnitude = decimal.Magnitude();
  if (3 * (magnitude - 1) >= format.MaxExponent + 2) return ReadAboveLargest(decimal, format);
  if (3 * magnitude <= format.MinExponent - format.Precision) return TBinaryValue{decimal.Negative, 0, 0};
  std::optional<TBinaryValue> rounded = RoundToFormat(ScaleDecimal(decimal, format.Precision), decimal.Negative, format);
  return rounded ? rounded : ReadAboveLargest(decimal, format);
}

template <typename TAssemble>
auto ReadFloat(std::string_view text, const TFloatFormat& format, TAssemble assemble)
    -> std::optional<decltype(assemble(TBinaryValue{}))> {
  std::optional<TDecimal> decimal = ParseDecimal(text);
  if (!decimal) return std::nullopt;
  std::optional<TBinaryValue> value = DecimalToBinary(*decimal, format);
  if (!value) return std::nullopt;
  return assemble(*value);
}

// The rounded value fits the type's own precision, so scaling it is exact.
template <typename TFloat>
TFloat Assemble(const TBinaryValue& value) {
  TFloat magnitude = std::ldexp(TFloat(value.Significand), value.Exponent);
  return value.Negative ? -magnitude : magnitude;
}

// Significant digits of a value, the first one standing for 10^Exponent.
struct TDecimalDigits {
  std::string Digits;
  int Exponent;
};

// floor(value x 10^scale) and whether a remainder was left.
TSmallQuotient ScaledFloor(const TBinaryValue& value, int scale) {
  TBigUnsigned numerator(value.Significand);
  TBigUnsigned denominator(1);
  if (value.Exponent >= 0)
    numerator.ShiftLeft(value.Exponent);
  else
    denominator.ShiftLeft(-value.Exponent);
  if (scale >= 0)
    numerator.MultiplyByPowerOf10(scale);
  else
    denominator.MultiplyByPowerOf10(-scale);
  return DivideSmall(std::move(numerator), denominator);
}

constexpr int ShownDigits = 15;

// The non-zero value rounded to 15 significant digits, ties to even, with
// trailing zeros dropped.
TDecimalDigits RoundToShownDigits(const TBinaryValue& value) {
  // floor(top x log10(2)) to within one, lowered so that the scaled value
  // has 17 to 20 digits: one more than shown decides the rounding.
  int top = int(std::bit_width(value.Significand)) - 1 + value.Exponent;
  int estimate = int((int64_t(top) * 78913) >> 18) - 2;
  int scale = ShownDigits - estimate;
  auto [scaled, inexact] = ScaledFloor(value, scale);
  int exponent = -scale;  // scaled x 10^exponent
  while (scaled >= PowersOf10[ShownDigits + 1]) {
    inexact = inexact || scaled % 10 != 0;
    scaled /= 10;
    ++exponent;
  }
  unsigned lastDigit = unsigned(scaled % 10);
  auto digits = uint64_t(scaled / 10);
  ++exponent;
  if (lastDigit > 5 || (lastDigit == 5 && (inexact || (digits & 1) != 0))) ++digits;
  if (digits == PowersOf10[ShownDigits]) {
    digits /= 10;
    ++exponent;
  }
  std::string text = std::to_string(digits);
  text.erase(text.find_last_not_of('0') + 1);
  return {text, exponent + ShownDigits - 1};
}

// The general form: plain digits for exponents from -4 to 14, else
// d.dddE<exponent>.
std::string GeneralForm(const TDecimalDigits& value) {
  const std::string& digits = value.Digits;
  int exponent = value.Exponent;
  if (exponent < -4 || exponent >= ShownDigits) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  if (exponent < 0) return "0." + std::string(size_t(-exponent - 1), '0') + digits;
  size_t integerDigits = size_t(exponent) + 1;
  if (digits.size() <= integerDigits) return digits + std::string(integerDigits - digits.size(), '0');
  return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

std::string ShowBinary(const TBinaryValue& value) {
  if (value.Significand == 0) return "0";
  return (value.Negative ? "-" : "") + GeneralForm(RoundToShownDigits(value));
}

std::optional<int64_t> DecimalToCurrency(const TDecimal& decimal) {
  int64_t magnitude = decimal.Magnitude();
  if (magnitude > 19) return std::nullopt;  // at least 10^19, beyond 64 bits
  std::string digits = decimal.Digits();
  TUint128 integer = 0;
  for (int64_t i = 0; i < magnitude; ++i) integer = integer * 10 + (size_t(i) < digits.size() ? digits[size_t(i)] - '0' : 0);
  // The first digit after the point, and whether any follow it.
  bool hasFraction = magnitude >= 0 && size_t(magnitude) < digits.size();
  int firstFraction = hasFraction ? digits[size_t(magnitude)] - '0' : 0;
  bool moreFraction = hasFraction && size_t(magnitude) + 1 < digits.size();
  if (firstFraction > 5 || (firstFraction == 5 && (moreFraction || (integer & 1) != 0))) ++integer;
  TUint128 limit = (TUint128(1) << 63) - (decimal.Negative ? 0 : 1);
  if (integer > limit) return std::nullopt;
  auto magnitudeBits = uint64_t(integer);
  return int64_t(decimal.Negative ? 0 - magnitudeBits : magnitudeBits);
}

}  // namespace

std::optional<TExtended80> TextToExtended(std::string_view text) {
  return ReadFloat(text, ExtendedFormat, BinaryToExtended);
}

std::optional<double> TextToDouble(std::string_view text) { return ReadFloat(text, DoubleFormat, Assemble<double>); }

std::optional<float> TextToSingle(std::string_view text) { return ReadFloat(text, SingleFormat, Assemble<float>); }

std::optional<int64_t> TextToCurrency(std::string_view text) {
  std::optional<TDecimal> decimal = ParseDecimal(text);
  return decimal ? DecimalToCurrency(*decimal) : std::nullopt;
}

std::string FloatToText(const TExtended80& value) {
  if (std::optional<TBinaryValue> binary = ExtendedToBinary(value)) return ShowBinary(*binary);
  double special = ExtendedToDouble(value);
  return std::isnan(special) ? "NAN" : special > 0 ? "INF" : "-INF";
}

std::string FloatToText(double value) { return FloatToText(DoubleToExtended(value)); }
