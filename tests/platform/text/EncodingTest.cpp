/*
 * Checks conversions among GBK bytes, UTF-16 and UTF-8. Each round-trip row fixes one text in all
 * three encodings, and all six directions must agree on it. Characters outside GBK are expected in
 * their GB18030 forms, so they survive the trip. Ill-formed input must yield a set number of
 * replacement characters and keep what follows.
 */
#include "platform/text/Encoding.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

struct TRoundTrip {
  const char* Name;
  std::string Gbk;
  std::u16string Wide;
  std::string Utf8;
};

const TRoundTrip ROUND_TRIPS[] = {
    {"empty", "", u"", ""},
    {"ascii", "Hello, world 123", u"Hello, world 123", "Hello, world 123"},
    {"chinese", "\xC4\xE3\xBA\xC3", u"你好", "你好"},
    {"mixed", "A\xD6\xD0" "b\xCE\xC4\r\n", u"A中b文\r\n", "A中b文\r\n"},
    {"full-width punctuation", "\xA3\xAC\xA1\xA3", u"，。", "，。"},
    {"euro in the single-byte range", "\x80", u"€", "€"},
    {"embedded zero", "a\0b"s, u"a\0b"s, "a\0b"s},
    {"low trail byte range", "\x81\x40", u"丂", "丂"},
    // Characters GBK lacks keep their GB18030 form.
    {"outside GBK: four bytes each", "\x97\x38\xCD\x32" "a\x94\x39\xFC\x36\x83\x36\x84\x33", u"𨋢a😀한", "𨋢a😀한"},
    {"outside GBK: a GB18030 pair", "\xFE\x55", u"㑳", "㑳"},
};

class EncodingRoundTrip : public testing::TestWithParam<TRoundTrip> {};

TEST_P(EncodingRoundTrip, AllDirectionsAgree) {
  const TRoundTrip& c = GetParam();
  SCOPED_TRACE(c.Name);
  EXPECT_EQ(GbkToUtf16(c.Gbk), c.Wide);
  EXPECT_EQ(Utf16ToGbk(c.Wide), c.Gbk);
  EXPECT_EQ(Utf8ToUtf16(c.Utf8), c.Wide);
  EXPECT_EQ(Utf16ToUtf8(c.Wide), c.Utf8);
  EXPECT_EQ(GbkToUtf8(c.Gbk), c.Utf8);
  EXPECT_EQ(Utf8ToGbk(c.Utf8), c.Gbk);
}

INSTANTIATE_TEST_SUITE_P(Text, EncodingRoundTrip, testing::ValuesIn(ROUND_TRIPS));

TEST(Encoding, LongTextSurvivesBufferGrowth) {
  std::string gbk;
  std::u16string wide;
  // 5000 repetitions make 15000 GBK bytes and 10000 UTF-16 units.
  for (int i = 0; i < 5000; ++i) {
    gbk += "\xD4\xC1" "a";
    wide += u"粤a";
  }
  EXPECT_EQ(GbkToUtf16(gbk), wide);
  EXPECT_EQ(Utf16ToGbk(wide), gbk);
  EXPECT_EQ(Utf8ToGbk(Utf16ToUtf8(wide)), gbk);
}

struct TBadGbk {
  const char* Name;
  std::string Gbk;
  std::u16string Wide;
};

// After a lead byte that cannot pair, only the lead becomes U+FFFD, and the next byte is decoded
// again, as the digit, 0x7F and 0xFF rows show.
const TBadGbk BAD_GBK[] = {
    {"lead byte then a digit keeps the digit", "\xC4" "1\xBA\xC3", u"\uFFFD1好"},
    {"lead byte then 0x7F", "\x81\x7F", u"\uFFFD\x7F"},
    {"truncated at the end", "\xC4\xE3\xBA", u"你\uFFFD"},
    {"lone 0xFF", "a\xFF" "b", u"a\uFFFDb"},
    {"a user-defined pair keeps its private-use character", "\xD7\xFA" "z", u"\uE810z"},
    {"a four-byte form cut short", "\x97\x38\xCD", u"\uFFFD" "8\uFFFD"},
    {"lead byte then 0xFF", "\xC4\xFF" "x", u"\uFFFD\uFFFDx"},
};

class EncodingBadGbk : public testing::TestWithParam<TBadGbk> {};

TEST_P(EncodingBadGbk, ReplacesAndKeepsTheRest) {
  const TBadGbk& c = GetParam();
  SCOPED_TRACE(c.Name);
  EXPECT_EQ(GbkToUtf16(c.Gbk), c.Wide);
  // Direct GBK to UTF-8 must match going through UTF-16.
  EXPECT_EQ(GbkToUtf8(c.Gbk), Utf16ToUtf8(c.Wide));
}

INSTANTIATE_TEST_SUITE_P(Text, EncodingBadGbk, testing::ValuesIn(BAD_GBK));

TEST(Encoding, BadUtf8BecomesOneReplacementPerMaximalPiece) {
  struct {
    std::string Utf8;
    std::u16string Wide;
  } cases[] = {
      {"a\x80" "b", u"a\uFFFDb"},                 // stray continuation byte
      {"\xC0\x80", u"\uFFFD\uFFFD"},             // overlong NUL: C0 never starts a character
      {"\xE4\xBD", u"\uFFFD"},                   // truncated three-byte form
      {"\xE4\xBD" "A", u"\uFFFDA"},              // truncated in the middle
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},   // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xF0\x9F\x98\x80", u"\U0001F600"},       // a valid four-byte form
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.Utf8), c.Wide) << testing::PrintToString(c.Utf8);
}

TEST(Encoding, UnpairedSurrogates) {
  std::u16string lone = u"a"s + char16_t(0xD800) + u"b" + char16_t(0xDC00);
  EXPECT_EQ(Utf16ToUtf8(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  // Unpaired surrogates become U+FFFD in UTF-8 but '?' in GBK.
  EXPECT_EQ(Utf16ToGbk(lone), "a?b?");
}

TEST(Encoding, OnlyIllFormedTextBecomesQuestionMarks) {
  // Each ill-formed piece becomes one '?', so the encoded surrogate gives three; 'A' and '!' pass
  // through.
  EXPECT_EQ(Utf8ToGbk("\xE4\xBD" "A"), "?A");
  EXPECT_EQ(Utf8ToGbk("\xED\xA0\x80!"), "??" "?!");
}

}  // namespace
