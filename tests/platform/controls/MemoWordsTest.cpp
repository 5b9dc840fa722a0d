/*
 * Checks how the memo classes single characters and finds words in double-byte text. It covers the
 * span of the word at a byte column and where moves to the next or previous word land. Columns
 * count bytes, so each converted character used here fills two columns.
 */
#include "platform/controls/MemoWords.h"

#include "platform/text/Encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string G(const char* utf8) { return Utf8ToGbk(utf8); }

TEST(MemoWords, ClassesOfCharacters) {
  EXPECT_EQ(MemoCharClass(" "), TMemoCharClass::Blank);
  EXPECT_EQ(MemoCharClass("\t"), TMemoCharClass::Blank);
  EXPECT_EQ(MemoCharClass("x"), TMemoCharClass::Word);
  EXPECT_EQ(MemoCharClass("7"), TMemoCharClass::Word);
  EXPECT_EQ(MemoCharClass("_"), TMemoCharClass::Word);
  EXPECT_EQ(MemoCharClass(","), TMemoCharClass::Punctuation);
  // The same comma, once converted from full width, is a Symbol rather than Punctuation like the
  // ASCII one.
  EXPECT_EQ(MemoCharClass(G("，")), TMemoCharClass::Symbol);
  EXPECT_EQ(MemoCharClass(G("你")), TMemoCharClass::Ideograph);
}

TEST(MemoWords, WordsAndTheirNeighbours) {
  // "hi, 你好！ok": h0 i1 ,2 blank3 你4 好6 ！8 o10 k11, length 12.
  const std::string line = "hi, " + G("你好！") + "ok";
  struct TCase {
    int Column;
    TMemoSpan Word;
    int Next, Prev;
  } cases[] = {
      {0, {0, 2}, 2, 0},    {1, {0, 2}, 2, 0},    {2, {2, 3}, 4, 0},     {3, {3, 4}, 4, 2},
      {4, {4, 8}, 8, 2},    {5, {4, 8}, 8, 2},    {8, {8, 10}, 10, 4},   {10, {10, 12}, 12, 8},
      {12, {10, 12}, 12, 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Column);
    TMemoSpan word = MemoWordAt(line, c.Column);
    EXPECT_EQ(word.Start, c.Word.Start);
    EXPECT_EQ(word.End, c.Word.End);
    EXPECT_EQ(MemoNextWordStart(line, c.Column), c.Next);
    EXPECT_EQ(MemoPrevWordStart(line, c.Column), c.Prev);
  }
  // Empty and all-blank lines still give column 0.
  EXPECT_EQ(MemoWordAt("", 0).End, 0);
  EXPECT_EQ(MemoNextWordStart("", 0), 0);
  EXPECT_EQ(MemoPrevWordStart("   ", 3), 0);
}

}  // namespace
