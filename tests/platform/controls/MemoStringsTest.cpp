/*
 * Tests TMemoStrings, a TStrings view over the lines of a TMemoEditor. Count leaves out the empty
 * line that a final break creates. Every edit goes through the editor and fires exactly one change
 * notification. The fixture passes it the editor, a change callback and a set-text callback, and
 * both callbacks bump the same counter.
 */
#include "platform/controls/MemoStrings.h"

#include "platform/framework/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TLinesFixture {
  TMemoEditor Editor;
  int Changes = 0;
  // The first callback only counts. The second also replaces the editor's text. The
  // EditsGoThroughTheEditor test checks that each action reaches exactly one of them.
  TMemoStrings Lines{Editor, [this] { ++Changes; }, [this](const std::string& text) {
                       Editor.SetText(text);
                       ++Changes;
                     }};
  explicit TLinesFixture(const std::string& text) { Editor.SetText(text); }
};

TEST(MemoStrings, CountLeavesOutAFinalEmptyLine) {
  struct TCase {
    std::string Text;
    int Count;
  } cases[] = {{"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"\r\n", 1}, {"a\r\n\r\n", 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TLinesFixture f(c.Text);
    EXPECT_EQ(f.Lines.Count(), c.Count);
    EXPECT_THROW(f.Lines.Get(c.Count), EListError);
  }
}

TEST(MemoStrings, EditsGoThroughTheEditor) {
  struct TCase {
    const char* Name;
    std::string Text;
    std::function<void(TStrings&)> Action;
    std::string Expected;
  } cases[] = {
      {"add to an empty memo", "", [](TStrings& l) { l.Add("x"); }, "x"},
      {"add after a line", "a", [](TStrings& l) { l.Add("x"); }, "a\r\nx"},
      {"add fills the line after a break", "a\r\n", [](TStrings& l) { l.Add("x"); }, "a\r\nx"},
      {"add an empty line to an empty memo", "", [](TStrings& l) { l.Add(""); }, "\r\n"},
      {"add an empty line after a line", "a", [](TStrings& l) { l.Add(""); }, "a\r\n\r\n"},
      {"add an empty line after a break", "a\r\n", [](TStrings& l) { l.Add(""); }, "a\r\n\r\n"},
      {"insert before a line", "a\r\nb", [](TStrings& l) { l.Insert(1, "x"); }, "a\r\nx\r\nb"},
      {"put replaces a line", "a\r\nb", [](TStrings& l) { l.Put(0, "xy"); }, "xy\r\nb"},
      {"delete a middle line", "a\r\nb\r\nc", [](TStrings& l) { l.Delete(1); }, "a\r\nc"},
      {"delete the last line", "a\r\nb", [](TStrings& l) { l.Delete(1); }, "a"},
      {"delete the only line", "a", [](TStrings& l) { l.Delete(0); }, ""},
      {"clear", "a\r\nb", [](TStrings& l) { l.Clear(); }, ""},
      {"set text", "a", [](TStrings& l) { l.SetText("p\nq\n"); }, "p\r\nq\r\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLinesFixture f(c.Text);
    c.Action(f.Lines);
    EXPECT_EQ(f.Editor.Text(), c.Expected);
    EXPECT_EQ(f.Changes, 1);
  }
}

TEST(MemoStrings, TextAndAssignRoundTrip) {
  TLinesFixture f("one\r\ntwo");
  // GetText ends every line with CR LF, while Assign leaves no break after the last line. Index 5
  // is past Count 2 and -1 is negative, so both calls throw.
  EXPECT_EQ(f.Lines.GetText(), "one\r\ntwo\r\n");
  TStringList source;
  source.Add("x");
  source.Add("y");
  f.Lines.Assign(&source);
  EXPECT_EQ(f.Editor.Text(), "x\r\ny");
  EXPECT_THROW(f.Lines.Insert(5, "z"), EListError);
  EXPECT_THROW(f.Lines.Delete(-1), EListError);
}

}  // namespace
