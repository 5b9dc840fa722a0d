#include "platform/text/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf16, CodePointAt) {
  const std::u16string text = u"a\U0001F600" + std::u16string(1, char16_t(0xD800)) + u"b" +
                              std::u16string(1, char16_t(0xDC00)) + std::u16string(1, char16_t(0xD83D));
  struct {
    size_t Pos;
    char32_t Value;
    size_t Length;
  } cases[] = {
      {0, U'a', 1},
      {1, 0x1F600, 2},                  // a pair
      {2, REPLACEMENT_CHARACTER, 1},    // the low half on its own
      {3, REPLACEMENT_CHARACTER, 1},    // a high half followed by a letter
      {4, U'b', 1},
      {5, REPLACEMENT_CHARACTER, 1},    // a lone low half
      {6, REPLACEMENT_CHARACTER, 1},    // a high half at the very end
      {7, 0, 0},                        // past the end
  };
  for (const auto& c : cases) {
    TCodePoint cp = CodePointAt(text, c.Pos);
    EXPECT_EQ(cp.Value, c.Value) << c.Pos;
    EXPECT_EQ(cp.Length, c.Length) << c.Pos;
  }
}

}  // namespace
