/*
 * Checks conversion between doubles and 80-bit extended values held as ten bytes. It also checks
 * splitting an extended value into sign, integer significand and binary exponent, and putting it
 * back together. Expected bytes come from Extended, and doubles are compared bit for bit so that
 * signed zeros count.
 */
#include "platform/framework/streams/Float80.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Lays out the mantissa in bytes 0 to 7 and the sign-exponent word in bytes 8 and 9, lowest byte
// first.
TExtended80 Extended(uint64_t mantissa, uint16_t signExponent) {
  TExtended80 bytes{};
  for (int i = 0; i < 8; ++i) bytes[size_t(i)] = uint8_t(mantissa >> (8 * i));
  bytes[8] = uint8_t(signExponent);
  bytes[9] = uint8_t(signExponent >> 8);
  return bytes;
}

}  // namespace

TEST(Float80Test, DoublesConvertExactlyBothWays) {
  struct TCase {
    double Value;
    uint64_t Mantissa;
    uint16_t SignExponent;
  };
  // The smallest subnormal double is normal as an extended value: integer bit set, exponent 1074
  // below that of 1.0.
  const TCase cases[] = {
      {1.0, 0x8000000000000000, 0x3FFF},
      {-2.0, 0x8000000000000000, 0xC000},
      {0.1, 0xCCCCCCCCCCCCD000, 0x3FFB},
      {0.0, 0, 0},
      {std::numeric_limits<double>::denorm_min(), 0x8000000000000000, 0x3FFF - 1074},
      {std::numeric_limits<double>::infinity(), 0x8000000000000000, 0x7FFF},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(DoubleToExtended(c.Value), Extended(c.Mantissa, c.SignExponent)) << c.Value;
    EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(Extended(c.Mantissa, c.SignExponent))),
              std::bit_cast<uint64_t>(c.Value))
        << c.Value;
  }
  // Round trips keep the exact bits, including negative zero and doubles at the subnormal edge.
  for (double value : {3.14159, -1e-310, 1e308, 123456789.0, -0.0, 2.2250738585072014e-308})
    EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(DoubleToExtended(value))), std::bit_cast<uint64_t>(value));
  // A NaN only has to stay a NaN; its payload is not compared.
  EXPECT_TRUE(std::isnan(ExtendedToDouble(DoubleToExtended(std::numeric_limits<double>::quiet_NaN()))));
}

TEST(Float80Test, ExtraPrecisionRoundsHalfToEven) {
  // 1 + 2^-53 lies halfway between 1 and the next double: it rounds to even (1).
  EXPECT_EQ(ExtendedToDouble(Extended(0x8000000000000400, 0x3FFF)), 1.0);
  // 1 + 3 * 2^-53 lies halfway too and rounds up to the even neighbour.
  EXPECT_EQ(ExtendedToDouble(Extended(0x8000000000000C00, 0x3FFF)), 1.0 + 4 * std::ldexp(1.0, -53));
  // A bit below the halfway point makes the value more than a tie, so it rounds up to the next
  // double.
  EXPECT_EQ(ExtendedToDouble(Extended(0x8000000000000401, 0x3FFF)), 1.0 + std::ldexp(1.0, -52));
  // Beyond the double range: infinity; far below: zero; an unnormal mantissa still reads.
  EXPECT_TRUE(std::isinf(ExtendedToDouble(Extended(0x8000000000000000, 0x43FF))));
  // The smallest normal extended exponent is far below the double range and reads as zero.
  EXPECT_EQ(ExtendedToDouble(Extended(0x8000000000000000, 0x0001)), 0.0);
  // With the integer bit clear, the mantissa under 1.0's exponent reads as 0.5.
  EXPECT_EQ(ExtendedToDouble(Extended(0x4000000000000000, 0x3FFF)), 0.5);
}

TEST(Float80Test, ExtendedNumbersComeApartIntoTheirExactValue) {
  struct TCase {
    uint64_t Mantissa;
    uint16_t SignExponent;
    TBinaryValue Value;
  };
  // Value = (-1)^Negative * Significand * 2^Exponent. For 1.0 that is 2^63 * 2^-63, and a zero
  // exponent field shares the smallest normal's scale, so mantissa 1 gives 2^-16445.
  const TCase cases[] = {
      {0x8000000000000000, 0x3FFF, {false, 0x8000000000000000, -63}},
      {0xC000000000000000, 0xC000, {true, 0xC000000000000000, -62}},
      {0x0000000000000001, 0x0000, {false, 1, -16445}},
      {0xFFFFFFFFFFFFFFFF, 0x7FFE, {false, 0xFFFFFFFFFFFFFFFF, 16320}},
      {0, 0x8000, {true, 0, -16445}},
  };
  for (const TCase& c : cases) {
    std::optional<TBinaryValue> value = ExtendedToBinary(Extended(c.Mantissa, c.SignExponent));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->Negative, c.Value.Negative);
    EXPECT_EQ(value->Significand, c.Value.Significand);
    EXPECT_EQ(value->Exponent, c.Value.Exponent);
    EXPECT_EQ(BinaryToExtended(c.Value), Extended(c.Mantissa, c.SignExponent));
  }
  // Put together from a value written another way: normalised, or subnormal.
  EXPECT_EQ(BinaryToExtended({false, 3, 0}), Extended(0xC000000000000000, 0x4000));
  EXPECT_EQ(BinaryToExtended({false, 4, -16447}), Extended(1, 0));
  // An exponent field of all ones, whatever the sign, has no exact value and gives nothing.
  EXPECT_FALSE(ExtendedToBinary(Extended(0x8000000000000000, 0x7FFF)).has_value());
  EXPECT_FALSE(ExtendedToBinary(Extended(0xC000000000000000, 0xFFFF)).has_value());
}
