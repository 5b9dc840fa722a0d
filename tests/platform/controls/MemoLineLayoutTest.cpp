/*
 * Tests the single-line layout routines. LayOutMemoLine splits one line into rows for a wrap width
 * and reports where each row starts and how wide the widest row is. MemoColumnX and MemoColumnAtX
 * convert between byte columns and x positions. Every case uses metrics where a byte is 1 pixel
 * and tabs stop every 4 pixels.
 */
#include "platform/controls/MemoLineLayout.h"

#include "platform/text/Encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string G(const char* utf8) { return Utf8ToGbk(utf8); }

// A byte is 1 pixel, a double-byte character 2; tabs stop every 4 pixels.
TMemoMetrics Metrics() {
  TMemoMetrics metrics;
  metrics.CharWidth = [](std::string_view character) { return int(character.size()); };
  metrics.TabWidth = 4;
  return metrics;
}

// Traced: at width 8, "hello world" breaks after its blank, and the widest row is "hello " at 6
// pixels. Blanks stay on the row they follow, even past the edge. In "a\tb" the tab fills from x 1
// to 4, so b ends at 5. In "abc\t\td" at width 4 the tabs reach 4 and 8, and d starts a new row at
// byte 5.
TEST(MemoLineLayout, WrapsLatinAtBlanksAndChineseAnywhere) {
  struct TCase {
    const char* Name;
    std::string Line;
    int Width;
    std::vector<int> RowStarts;
    int LayoutWidth;
  } cases[] = {
      {"no wrapping", "hello world", 0, {0}, 11},
      {"fits exactly", "hello", 5, {0}, 5},
      {"at the blank", "hello world", 8, {0, 6}, 6},
      {"blanks hang past the edge", "ab    cd", 4, {0, 6}, 6},
      {"a long word splits where it stops fitting", "abcdefghij", 4, {0, 4, 8}, 4},
      {"the word moves whole when it can", "ab cdefgh", 5, {0, 3, 8}, 5},
      {"between any two ideographs", G("你好世界"), 5, {0, 4}, 4},
      {"Latin before Chinese breaks between them", "ab" + G("你好"), 5, {0, 4}, 4},
      {"Chinese before Latin breaks between them", G("你好") + "abc", 5, {0, 4}, 4},
      {"one character per row when nothing fits", G("你好") + "a", 1, {0, 2, 4}, 2},
      {"an empty line is one row", "", 10, {0}, 0},
      {"tabs stop on the grid", "a\tb", 0, {0}, 5},
      {"a tab hangs like a blank", "abc\t\td", 4, {0, 5}, 8},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TMemoLineLayout layout = LayOutMemoLine(c.Line, Metrics(), c.Width);
    EXPECT_EQ(layout.RowStarts, c.RowStarts);
    EXPECT_EQ(layout.Width, c.LayoutWidth);
  }
}

TEST(MemoLineLayout, ColumnsAndXAgree) {
  const std::string line = "a" + G("你") + "\tb";  // a 0..1, 你 1..3, tab 3..4, b 4..5
  const int xs[] = {0, 1, 1, 3, 4, 5};                // for columns 0..5 (column 2 is inside 你)
  for (int column : {0, 1, 3, 4, 5}) EXPECT_EQ(MemoColumnX(line, 0, column, Metrics()), xs[column]) << column;
  EXPECT_EQ(MemoColumnX(line, 1, 4, Metrics()), 4);  // a row starting at 你: the tab fills up to 4

  struct TCase {
    int X, Column;
  } hits[] = {{-3, 0}, {0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 4}, {5, 5}, {40, 5}};
  // x 2 is the midpoint of 你, which covers 1 to 3, and resolves to column 3. An x before the row
  // gives 0, and an x past it clamps to 5.
  for (const TCase& hit : hits) EXPECT_EQ(MemoColumnAtX(line, 0, 5, hit.X, Metrics()), hit.Column) << hit.X;
}

}  // namespace
