// TStringList: editing, the text form with its line breaks, index errors.
#include "platform/framework/Strings.h"

#include <gtest/gtest.h>

// CR, LF and CRLF each end a line, and a break at the very end adds no empty line. "\n\r" counts
// as two breaks, so "a\n\rb" gives a, an empty line, then b.
TEST(StringListTest, TextJoinsWithCrLfAndSplitsAtEveryLineBreak) {
  struct TCase {
    std::string Text;
    std::vector<std::string> Lines;
  } cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\rtwo\nthree", {"one", "two", "three"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const TCase& c : cases) {
    TStringList list;
    list.SetText(c.Text);
    ASSERT_EQ(list.Count(), int(c.Lines.size())) << c.Text;
    for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list[i], c.Lines[size_t(i)]);
  }
  TStringList list;
  // GetText keeps the bytes of each line as they are and puts CRLF after every line, including the
  // last line and empty ones.
  list.Add("\xC4\xE3");
  list.Add("");
  EXPECT_EQ(list.GetText(), "\xC4\xE3\r\n\r\n");
}

// Add, Insert, Put and Delete each fire OnChange once, which makes four. The first Clear fires a
// fifth time, and the second Clear, on an empty list, fires nothing. After that the list is empty,
// so Get(0), Insert(2) and Delete(-1) are all out of range.
TEST(StringListTest, EditsFireOnChangeAndBadIndexesFail) {
  TStringList list;
  int changes = 0;
  list.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  list.Add("b");
  list.Insert(0, "a");
  list.Put(1, "c");
  EXPECT_EQ(list.IndexOf("c"), 1);
  EXPECT_EQ(list.IndexOf("b"), -1);
  list.Delete(0);
  EXPECT_EQ(changes, 4);
  list.Clear();
  list.Clear();
  EXPECT_EQ(changes, 5);
  EXPECT_THROW(list.Get(0), EListError);
  EXPECT_THROW(list.Insert(2, "x"), EListError);
  EXPECT_THROW(list.Delete(-1), EListError);

  TStringList copy;
  list.Add("x");
  copy.Assign(&list);
  EXPECT_EQ(copy.GetText(), "x\r\n");
}
