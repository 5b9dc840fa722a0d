/*
 * Checks the GBK byte-class tests and the character-boundary helpers, for text that may hold
 * GB18030 four-byte characters. Each table row lists every character start found by walking
 * forward from the start of the text. The test then asks every helper from every byte position and
 * expects the same boundaries, so the rows include trail bytes that also look like lead bytes.
 * Positions at or past the end are treated as the end.
 */
#include "platform/text/GbkCharacters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GbkCharacters, ByteClasses) {
  // The ends that are tested: 0x81 and 0xFE lead; 0x40 and 0x80 trail; 0x7F never trails; 0xFF is
  // neither.
  EXPECT_FALSE(IsGbkLeadByte(0x80));
  EXPECT_TRUE(IsGbkLeadByte(0x81));
  EXPECT_TRUE(IsGbkLeadByte(0xFE));
  EXPECT_FALSE(IsGbkLeadByte(0xFF));
  EXPECT_FALSE(IsGbkTrailByte(0x3F));
  EXPECT_TRUE(IsGbkTrailByte(0x40));
  EXPECT_FALSE(IsGbkTrailByte(0x7F));
  EXPECT_TRUE(IsGbkTrailByte(0x80));
  EXPECT_FALSE(IsGbkTrailByte(0xFF));
}

// Every boundary of each text, found by walking forward; the helpers must
// agree with it from any position.
struct TBoundaries {
  const char* Name;
  std::string Gbk;
  std::vector<size_t> Starts;  // character starts, then the end
};

const TBoundaries CASES[] = {
    {"empty", "", {0}},
    {"ascii", "ab", {0, 1, 2}},
    {"pairs", "\xC4\xE3\xBA\xC3", {0, 2, 4}},
    // Trail bytes in the lead range: only a walk from a sure boundary tells the pairs.
    {"lead-range trail bytes", "a\xB0\xA1\xB0\xA1\xB0", {0, 1, 3, 5, 6}},
    {"lead then a digit", "\xC4" "1\xBA\xC3", {0, 1, 2, 4}},
    {"lead then a letter is a pair", "\xC4" "A\xBA\xC3", {0, 2, 4}},
    {"ascii trail byte", "\x81\x41\x81", {0, 2, 3}},
    {"0x80 is a trail and a character", "\x80\xC4\x80", {0, 1, 3}},
    // GB18030 four-byte characters (𨋢, 😀) among pairs and digits.
    {"four-byte characters", "\xC4\xE3\x97\x38\xCD\x32" "1\x94\x39\xFC\x36", {0, 2, 6, 7, 11}},
    {"a digit after a lead byte of a pair", "\xB0\xA1\x95\x33\xDD", {0, 2, 3, 4, 5}},
    {"four-byte after a lead-range trail", "a\xB0\xA1\x97\x38\xCD\x32", {0, 1, 3, 7}},
};

class GbkBoundaries : public testing::TestWithParam<TBoundaries> {};

TEST_P(GbkBoundaries, AgreeFromEveryPosition) {
  const TBoundaries& c = GetParam();
  SCOPED_TRACE(c.Name);
  const std::string_view s = c.Gbk;
  // Starts holds the end as well, so there is one fewer character than entries.
  EXPECT_EQ(GbkCharCount(s), c.Starts.size() - 1);
  for (size_t i = 0; i + 1 < c.Starts.size(); ++i) {
    size_t start = c.Starts[i], end = c.Starts[i + 1];
    EXPECT_EQ(GbkCharLength(s, start), end - start);
    EXPECT_TRUE(IsGbkCharBoundary(s, start));
    for (size_t pos = start; pos < end; ++pos) {
      SCOPED_TRACE(pos);
      EXPECT_EQ(GbkCharStart(s, pos), start);
      EXPECT_EQ(GbkNextCharBoundary(s, pos), end);
      // Stepping back from anywhere after the character's first byte, up to its end, lands on its
      // start.
      EXPECT_EQ(GbkPrevCharBoundary(s, pos + 1), start);
      EXPECT_EQ(IsGbkCharBoundary(s, pos), pos == start);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Text, GbkBoundaries, testing::ValuesIn(CASES));

TEST(GbkCharacters, PositionsAtOrPastTheEnd) {
  std::string_view s = "\xC4\xE3";
  EXPECT_EQ(GbkCharLength(s, 2), 0u);
  // Past the end clamps to the length, 2 here; stepping back from 9 therefore gives 0, the start
  // of the only character.
  EXPECT_EQ(GbkCharStart(s, 7), 2u);
  EXPECT_EQ(GbkNextCharBoundary(s, 2), 2u);
  EXPECT_EQ(GbkPrevCharBoundary(s, 9), 0u);
  EXPECT_EQ(GbkPrevCharBoundary(s, 0), 0u);
  EXPECT_TRUE(IsGbkCharBoundary(s, 5));
}

}  // namespace
