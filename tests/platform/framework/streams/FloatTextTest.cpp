/*
 * Tests conversion between decimal text and the stored float kinds of the property stream:
 * extended, single, date held as a double, and currency held as an integer. Reading is checked
 * through the value bytes a text produces. Showing is checked through the text BinaryToText writes
 * for a one-property object built from those bytes. Fixed tables pin rounding and range edges, and
 * random values check that shown text reads back to the same bytes. Where long double is the
 * 80-bit format, the C library serves as a second reference.
 */
#include "StreamBytes.h"

#include "platform/framework/streams/FloatText.h"
#include "platform/framework/streams/PropertyStreamFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Takes two hex digits per byte; a trailing odd digit is dropped.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

// Upper-case digits, so results compare directly with the tables.
std::string ToHex(std::string_view bytes) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string hex;
  for (char byte : bytes) {
    hex += Digits[uint8_t(byte) >> 4];
    hex += Digits[uint8_t(byte) & 15];
  }
  return hex;
}

// The value text the text form shows for property P holding these value bytes.
std::string ShownValue(std::string_view valueBytes) {
  // Wraps the bytes in an object with one property P, converts it to text, and cuts out what
  // follows "P = " up to the line end.
  std::string text = BinaryToText(ObjectStream("TX", "A", ShortStr("P") + std::string(valueBytes)));
  size_t start = text.find("P = ") + 4;
  return text.substr(start, text.find("\r\n", start) - start);
}

std::string ExtendedBytes(const TExtended80& value) { return std::string(value.begin(), value.end()); }

// "-"? digits "." digits "e" exponent, at most maxDigits significant digits.
std::string RandomDecimal(std::mt19937_64& random, int maxDigits, int minExponent, int maxExponent) {
  // count is 1 to maxDigits, and point leaves at least one digit before the decimal point, so a
  // text such as "5.e7", with an empty fraction, can come out.
  int count = 1 + int(random() % uint64_t(maxDigits));
  std::string digits;
  for (int i = 0; i < count; ++i) digits += char('0' + random() % 10);
  size_t point = 1 + random() % size_t(count);
  // The exponent is uniform over minExponent to maxExponent, both included.
  int exponent = minExponent + int(random() % uint64_t(maxExponent - minExponent + 1));
  std::string sign = random() % 2 ? "-" : "";
  return sign + digits.substr(0, point) + "." + digits.substr(point) + "e" + std::to_string(exponent);
}

// The sign and significant digits and the power of ten of the first, from any decimal text
// such as "1.5E20", "0.0001" or "1.00000000000000e+15".
std::pair<std::string, int> SignificantDigits(std::string_view text) {
  size_t exponentAt = text.find_first_of("eE");
  int exponent = exponentAt == std::string_view::npos ? 0 : std::stoi(std::string(text.substr(exponentAt + 1)));
  std::string digits;
  int pointAt = -1;
  for (char c : text.substr(0, exponentAt)) {
    if (c == '.') pointAt = int(digits.size());
    if (c >= '0' && c <= '9') digits += c;
  }
  if (pointAt < 0) pointAt = int(digits.size());
  size_t first = digits.find_first_not_of('0');
  // Zero of either sign compares as empty digits with exponent 0.
  if (first == std::string::npos) return {"", 0};
  // Leading zeros move the exponent. For "0.0001", the digits are "00001" with the point after one
  // digit, giving 0 + 1 - 1 - 4 = -4 and the digits "1".
  exponent += pointAt - 1 - int(first);
  digits = digits.substr(first);
  // Dropping trailing zeros makes "1.5" and "1.50000000000000" compare equal.
  digits.erase(digits.find_last_not_of('0') + 1);
  return {(text.front() == '-' ? "-" : "") + digits, exponent};
}

}  // namespace

TEST(FloatTextTest, DecimalTextIsRoundedOnceIntoTheStoredKind) {
  struct TCase {
    const char* Text;
    const char* ValueHex;  // tag and payload; empty when the text is refused
  };
  // A suffix s, d or c, in either case, selects single, date or currency; with no suffix the text
  // is read as extended. The first byte of each expected value is the kind's tag.
  const TCase cases[] = {
      // Extended: nearest to the decimal itself, over the whole extended range.
      {"0.1", "05CDCCCCCCCCCCCCCCFB3F"},
      {"1e400", "05E6F99FCBC83F76DA2F45"},
      {"1E-400", "05FAFA1EC9077EFE95CE3A"},
      {"1.18973149535723176502e4932", "05FFFFFFFFFFFFFFFFFE7F"},
      {"1.18973149535723E4932", "051895FFFFFFFFFFFFFE7F"},
      {"1.79769313486232E308", "050452000000000080FF43"},
      {"123456789012345678901234567890.0", "0577F0B961FB8774C75F40"},
      {"1000000000000015.0", "0500C003A031A95FE33040"},
      {"3.6e-4951", "0501000000000000000000"},
      {"1.8e-4951", "0500000000000000000000"},
      {"1e-99999999999999999999", "0500000000000000000000"},
      {"-0.0", "0500000000000000000080"},
      // Ties go to even; anything beyond a tie goes up.
      {"1.0000000000000000000542101086242752217003726400434970855712890625", "050000000000000080FF3F"},
      {"1.0000000000000000000542101086242752217003726400434970855712890626", "050100000000000080FF3F"},
      {"1.0000000000000000001626303258728256651011179201304912567138671875", "050200000000000080FF3F"},
      {"1.189731495357231766e4932", ""},
      {"1e5000", ""},
      // Single: rounded once, not through a double.
      {"1.000000059604644775390625000000000000001s", "0F0100803F"},
      {"1.000000059604644775390625s", "0F0000803F"},
      {"0.1S", "0FCDCCCC3D"},
      {"3.40282346638529E38s", "0FFFFF7F7F"},
      {"1e-45s", "0F01000000"},
      {"7.006e-46s", "0F00000000"},
      {"3.40282356779733661637539395458142568448e38s", ""},
      {"1e300s", ""},
      // Date (double); the largest double's shown text reads back as it.
      {"0.1d", "119A9999999999B93F"},
      {"1.79769313486232E308D", "11FFFFFFFFFFFFEF7F"},
      {"4.9406564584124654e-324d", "110100000000000000"},
      {"2.4703282292062328e-324d", "110100000000000000"},
      {"2.4703282292062327e-324d", "110000000000000000"},
      {"1e-320d", "11E807000000000000"},
      {"1.79769313486233E308d", ""},
      // Currency: the text is the stored integer, fractions rounded to even.
      {"2.5c", "100200000000000000"},
      {"-2.5c", "10FEFFFFFFFFFFFFFF"},
      {"3.5C", "100400000000000000"},
      {"0.50000000000000000001c", "100100000000000000"},
      {"0.0001c", "100000000000000000"},
      {"12e3c", "10E02E000000000000"},
      {"9223372036854775807c", "10FFFFFFFFFFFFFF7F"},
      {"-9223372036854775808c", "100000000000000080"},
      {"9223372036854775808c", ""},
      {"9223372036854775807.5c", ""},
      // Malformed numbers.
      {"1e", ""},
      {"1e+", ""},
      {"1.5e5.5", ""},
      {"1-2", ""},
      {"-.e5", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    // An empty hex string marks a text that must be refused with the invalid-value message.
    if (*c.ValueHex != '\0') {
      EXPECT_EQ(ToHex(ValueBytes(c.Text)), c.ValueHex) << c.Text;
    } else {
      EXPECT_EQ(ParserError(OnePropertyText(c.Text)), "Invalid property value on line 2") << c.Text;
    }
  }
}

TEST(FloatTextTest, StoredValuesAreShownExactlyWithFifteenDigits) {
  struct TCase {
    const char* ValueHex;
    const char* Text;
  };
  const TCase cases[] = {
      {"05E6F99FCBC83F76DA2F45", "1E400"},
      {"05FAFA1EC9077EFE95CE3A", "1E-400"},
      {"05FFFFFFFFFFFFFFFFFE7F", "1.18973149535723E4932"},
      {"0501000000000000000000", "3.64519953188247E-4951"},
      {"05CDCCCCCCCCCCCCCCFB3F", "0.1"},
      // 1000000000000005 and ...15, ...25: halfway at the 15th digit, to even.
      {"05004001A031A95FE33040", "1E15"},
      {"0500C003A031A95FE33040", "1.00000000000002E15"},
      {"05004006A031A95FE330C0", "-1.00000000000002E15"},
      {"050000000000000040FF3F", "0.5"},  // an unnormal: the integer bit clear
      {"0500000000000000000080", "0"},
      {"050000000000000080FF7F", "INF"},
      {"050000000000000080FFFF", "-INF"},
      {"0500000000000000C0FF7F", "NAN"},
      {"0FFFFF7F7F", "3.40282346638529E38s"},
      {"11FFFFFFFFFFFFEF7F", "1.79769313486232E308d"},
      {"110100000000000000", "4.94065645841247E-324d"},
  };
  // Shown texts keep at most 15 significant digits, round a halfway fifteenth digit to even, and
  // carry s or d suffixes for single and date. Infinities and NaN show as INF, -INF and NAN.
  for (const TCase& c : cases) EXPECT_EQ(ShownValue(FromHex(c.ValueHex)), c.Text) << c.ValueHex;

  struct TDoubleCase {
    double Value;
    const char* Text;
  };
  const TDoubleCase doubles[] = {
      {1.5, "1.5"}, {100, "100"}, {0.0001, "0.0001"}, {0.00001, "1E-5"}, {1.5e20, "1.5E20"},
      {1e15, "1E15"}, {123456789012345, "123456789012345"}, {1.0 / 3, "0.333333333333333"},
      {-2.5e-7, "-2.5E-7"}, {0, "0"}, {999999999999999.5, "1E15"}, {0.000099999999999999999, "0.0001"},
      {std::numeric_limits<double>::infinity(), "INF"},
  };
  // FloatToText on a double follows the same rules: 0.0001 stays plain but 0.00001 becomes 1E-5,
  // and 999999999999999.5 rounds up to 1E15.
  for (const TDoubleCase& c : doubles) EXPECT_EQ(FloatToText(c.Value), c.Text) << c.Value;
}

TEST(FloatTextTest, RandomWrittenValuesReadBackToTheSameBytes) {
  std::mt19937_64 random(17);
  // Fifteen digits hold every single exactly.
  for (int i = 0; i < 2000; ++i) {
    uint32_t bits = uint32_t(random());
    // Skips infinities and NaNs, whose exponent bits are all set.
    if ((bits & 0x7F800000) == 0x7F800000) continue;
    // The single's bytes follow its tag, lowest byte first.
    std::string value = Bytes({vaSingle, int(bits & 255), int(bits >> 8 & 255), int(bits >> 16 & 255), int(bits >> 24)});
    EXPECT_EQ(ToHex(ValueBytes(ShownValue(value))), ToHex(value)) << ShownValue(value);
  }
  // Extended and double values lose digits once; what is then written reads
  // back to itself.
  for (int i = 0; i < 2000; ++i) {
    uint64_t bits = random();
    uint64_t signExponent = random() % 0xFFFF;
    std::string value = Bytes({i % 2 ? vaExtended : vaDate});
    for (int b = 0; b < 8; ++b) value += char(bits >> (8 * b));
    if (i % 2) {
      if ((signExponent & 0x7FFF) == 0x7FFF) continue;
      if ((signExponent & 0x7FFF) != 0) value[8] = char(value[8] | 0x80);  // the integer bit of a normal number
      value += Bytes({int(signExponent & 255), int(signExponent >> 8)});
    } else if ((bits >> 52 & 0x7FF) == 0x7FF) {
      continue;
    }
    // The first showing may lose digits, so the bytes read back from it become the reference, and
    // those must stay stable when shown and read again.
    std::string canonical = ValueBytes(ShownValue(value));
    EXPECT_EQ(ToHex(ValueBytes(ShownValue(canonical))), ToHex(canonical)) << ShownValue(value);
    EXPECT_EQ(ShownValue(canonical), ShownValue(value));
  }
  // Decimal texts of up to 15 digits survive reading and showing.
  for (int i = 0; i < 2000; ++i) {
    // Texts of up to 15 digits must come back with the same digits and power of ten, even near the
    // ends of the extended range.
    std::string text = RandomDecimal(random, 15, -4900, 4900);
    std::string shown = ShownValue(ValueBytes(text));
    EXPECT_EQ(SignificantDigits(shown), SignificantDigits(text)) << text << " shown as " << shown;
  }
}

// The C library reads and writes long doubles exactly where they are 80-bit
// extended numbers: an independent reference for both directions.
TEST(FloatTextTest, ReadingAndShowingAgreeWithTheCLibrary) {
  // A constexpr branch, so the test still compiles where long double has another format; 64
  // mantissa digits marks the 80-bit layout.
  if constexpr (std::numeric_limits<long double>::digits != 64) {
    GTEST_SKIP() << "long double is not the 80-bit extended format here";
  } else {
    std::mt19937_64 random(2026);
    for (int i = 0; i < 3000; ++i) {
      std::string text = RandomDecimal(random, 40, -4980, 4950);
      long double expected = std::strtold(text.c_str(), nullptr);
      // Overflowing texts are skipped, since the table test already covers refusal.
      if (expected == std::numeric_limits<long double>::infinity() || expected == -std::numeric_limits<long double>::infinity())
        continue;
      TExtended80 expectedBytes{};
      // Copies only the ten value bytes, leaving out any padding the long double carries.
      std::memcpy(expectedBytes.data(), &expected, expectedBytes.size());
      ASSERT_EQ(ToHex(ExtendedBytes(TextToExtended(text).value())), ToHex(ExtendedBytes(expectedBytes))) << text;

      char shown[64];
      // %.14Le prints 15 significant digits, matching the shown precision.
      std::snprintf(shown, sizeof shown, "%.14Le", expected);
      if (expected != 0) {
        EXPECT_EQ(SignificantDigits(FloatToText(expectedBytes)), SignificantDigits(shown)) << shown;
      }

      std::string shortText = RandomDecimal(random, 25, -330, 310);
      double expectedDouble = std::strtod(shortText.c_str(), nullptr);
      // strtod returns infinity for texts beyond the double range, so those are skipped here, and
      // by the same check for singles below.
      if (std::abs(expectedDouble) <= std::numeric_limits<double>::max()) {
        EXPECT_EQ(std::bit_cast<uint64_t>(TextToDouble(shortText).value()), std::bit_cast<uint64_t>(expectedDouble)) << shortText;
      }
      float expectedSingle = std::strtof(shortText.c_str(), nullptr);
      if (std::abs(expectedSingle) <= std::numeric_limits<float>::max()) {
        EXPECT_EQ(std::bit_cast<uint32_t>(TextToSingle(shortText).value()), std::bit_cast<uint32_t>(expectedSingle)) << shortText;
      }
    }
  }
}
