/*
 * Tests TMemoEditor, the text model behind the memo. It keeps GBK bytes as lines joined by CR LF,
 * maps offsets to positions that snap to character boundaries, and handles caret moves, selection,
 * edits, a maximum length, undo runs and wrapped layout. TEditorFixture gives each editor metrics
 * where a byte is one pixel, then sets the text and the selection, so every pixel count in these
 * cases equals a byte count. G turns UTF-8 source text into GBK, so expected values read as text.
 */
#include "platform/controls/MemoEditor.h"

#include "platform/text/Encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// GBK bytes of UTF-8 source text, so the cases read as text.
std::string G(const char* utf8) { return Utf8ToGbk(utf8); }

// Widths that make layouts easy to follow: a byte is 1 pixel, a double-byte character 2.
TMemoMetrics ByteMetrics() {
  TMemoMetrics metrics;
  // The callback gets the bytes of one character, so its size gives 1 pixel for a single byte and
  // 2 for a pair.
  metrics.CharWidth = [](std::string_view character) { return int(character.size()); };
  return metrics;
}

struct TEditorFixture {
  TMemoEditor Editor;
  TEditorFixture(const std::string& text, int anchor, int caret) {
    Editor.Layout().SetMetrics(ByteMetrics());
    Editor.SetText(text);
    Editor.Select(anchor, caret);
  }
};

// Input may break lines with CR LF, a lone LF or a lone CR. Text() always rejoins them with CR LF.
// A trailing break leaves an empty last line, and "\r\r\n" is a lone CR followed by CR LF, which
// gives three empty lines and two breaks.
TEST(MemoEditor, TextKeepsLinesAndNormalisesBreaks) {
  struct TCase {
    std::string In;
    std::vector<std::string> Lines;
    std::string Out;
  } cases[] = {
      {"", {""}, ""},
      {"a\r\nb", {"a", "b"}, "a\r\nb"},
      {"a\nb\rc\r\n", {"a", "b", "c", ""}, "a\r\nb\r\nc\r\n"},
      {"\r\r\n", {"", "", ""}, "\r\n\r\n"},
      {G("你\n好"), {G("你"), G("好")}, G("你\r\n好")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.In);
    TMemoEditor editor;
    editor.SetText(c.In);
    EXPECT_EQ(editor.Lines(), c.Lines);
    EXPECT_EQ(editor.Text(), c.Out);
    EXPECT_EQ(editor.TextLength(), int(c.Out.size()));
  }
}

TEST(MemoEditor, OffsetsSnapOutOfPairsAndLineBreaks) {
  TMemoEditor editor;
  editor.SetText("a" + G("你") + "\r\nb");  // bytes: a, pair at 1-2, CR LF at 3-4, b at 5
  // Offset 2 falls inside the pair and snaps back to column 1. Offset 4 falls between CR and LF
  // and snaps to the line end {0, 3}. Offsets 6 and 7 lie past the end and clamp to {1, 1}.
  const TMemoPos expected[] = {{0, 0}, {0, 1}, {0, 1}, {0, 3}, {0, 3}, {1, 0}, {1, 1}, {1, 1}};
  for (int offset = 0; offset < 8; ++offset) {
    SCOPED_TRACE(offset);
    EXPECT_EQ(editor.PositionOf(offset), expected[offset]);
  }
  EXPECT_EQ(editor.PositionOf(-4), (TMemoPos{0, 0}));
  EXPECT_EQ(editor.OffsetOf({1, 1}), 6);
  EXPECT_EQ(editor.OffsetOf({0, 3}), 3);
}

// One caret move: it starts at offset Caret with no selection, applies Move and should land at
// offset Expected.
struct TMoveCase {
  const char* Name;
  std::string Text;
  int Caret;
  TMemoMove Move;
  int Expected;
};

class MemoCaretMoves : public testing::TestWithParam<TMoveCase> {};

TEST_P(MemoCaretMoves, LandOnCharacterBoundaries) {
  const TMoveCase& c = GetParam();
  TEditorFixture f(c.Text, c.Caret, c.Caret);
  f.Editor.Move(c.Move, TMemoSelect::Collapse);
  EXPECT_EQ(f.Editor.OffsetOf(f.Editor.Caret()), c.Expected);
  EXPECT_FALSE(f.Editor.HasSelection());
}

// "a你好\r\nbc": a at 0, pairs at 1 and 3, CR LF at 5, b at 7, c at 8.
const std::string Mixed = "a" + G("你好") + "\r\nbc";

// Traced on Mixed: Right from 1 skips the pair and lands on 3. Right from 5, the line end, jumps
// over the whole CR LF to 7, and 9 is the end of the text. In "ab你好。" WordRight from 2 stops at 6,
// the end of the ideograph run before the full stop. From a line end, word moves cross the break:
// 2 goes to 4 and 4 goes back to 2.
INSTANTIATE_TEST_SUITE_P(
    Editor, MemoCaretMoves,
    testing::Values(TMoveCase{"right over a pair", Mixed, 1, TMemoMove::CharRight, 3},
                    TMoveCase{"right over the line break", Mixed, 5, TMemoMove::CharRight, 7},
                    TMoveCase{"left over the line break", Mixed, 7, TMemoMove::CharLeft, 5},
                    TMoveCase{"left over a pair", Mixed, 5, TMemoMove::CharLeft, 3},
                    TMoveCase{"left at the start stays", Mixed, 0, TMemoMove::CharLeft, 0},
                    TMoveCase{"right at the end stays", Mixed, 9, TMemoMove::CharRight, 9},
                    TMoveCase{"home", Mixed, 8, TMemoMove::RowHome, 7},
                    TMoveCase{"end", Mixed, 1, TMemoMove::RowEnd, 5},
                    TMoveCase{"text home", Mixed, 8, TMemoMove::TextHome, 0},
                    TMoveCase{"text end", Mixed, 1, TMemoMove::TextEnd, 9},
                    TMoveCase{"word right over a word and blanks", "ab  cd", 0, TMemoMove::WordRight, 4},
                    TMoveCase{"word right from Latin into Chinese", "ab" + G("你好。"), 0, TMemoMove::WordRight, 2},
                    TMoveCase{"word right over an ideograph run", "ab" + G("你好。"), 2, TMemoMove::WordRight, 6},
                    TMoveCase{"word right at a line end goes on", "ab\r\ncd", 2, TMemoMove::WordRight, 4},
                    TMoveCase{"word left back over blanks", "ab  cd", 4, TMemoMove::WordLeft, 0},
                    TMoveCase{"word left at a line start goes back", "ab\r\ncd", 4, TMemoMove::WordLeft, 2}),
    [](const testing::TestParamInfo<TMoveCase>& param) {
      // Parameter names may only hold letters, digits and underscores, so every other character of
      // the case name becomes '_'.
      std::string name = param.param.Name;
      for (char& ch : name)
        if (!isalnum(uint8_t(ch))) ch = '_';
      return name;
    });

TEST(MemoEditor, ShiftMovesExtendAndPlainMovesCollapse) {
  TEditorFixture f(Mixed, 1, 1);
  // Extend moves only the caret, and the anchor stays at 1. Two Rights cover both pairs, four
  // bytes, and the third takes the whole CR LF, so the selection is 6 bytes from offset 1.
  f.Editor.Move(TMemoMove::CharRight, TMemoSelect::Extend);
  f.Editor.Move(TMemoMove::CharRight, TMemoSelect::Extend);
  EXPECT_EQ(f.Editor.SelText(), G("你好"));
  f.Editor.Move(TMemoMove::CharRight, TMemoSelect::Extend);
  EXPECT_EQ(f.Editor.SelText(), G("你好") + "\r\n");
  EXPECT_EQ(f.Editor.SelStart(), 1);
  EXPECT_EQ(f.Editor.SelLength(), 6);

  // A plain Left or Right ends the selection at its own side without moving further.
  f.Editor.Move(TMemoMove::CharLeft, TMemoSelect::Collapse);
  EXPECT_EQ(f.Editor.OffsetOf(f.Editor.Caret()), 1);
  EXPECT_FALSE(f.Editor.HasSelection());
  // Select(anchor, caret) with the anchor after the caret selects backwards. A plain Right then
  // collapses to the right side, offset 7, and does not step past it.
  f.Editor.Select(7, 1);  // selected backwards
  f.Editor.Move(TMemoMove::CharRight, TMemoSelect::Collapse);
  EXPECT_EQ(f.Editor.OffsetOf(f.Editor.Caret()), 7);
}

TEST(MemoEditor, SelectionFromOutsideSnapsAndSelectsWords) {
  TEditorFixture f(Mixed, 2, 6);  // both ends fall inside: a pair and the CR LF
  // Anchor 2 snaps back to 1 and caret 6 snaps back to the line end 5, so the selection covers 4
  // bytes.
  EXPECT_EQ(f.Editor.SelStart(), 1);
  EXPECT_EQ(f.Editor.SelLength(), 4);
  f.Editor.SelectAll();
  EXPECT_EQ(f.Editor.SelText(), Mixed);
  // Column 3 lies between 你 and 好, inside one ideograph run, so the word is the whole run.
  f.Editor.SelectWordAt({0, 3});
  EXPECT_EQ(f.Editor.SelText(), G("你好"));
  f.Editor.SelectWordAt({1, 2});  // at the line's end: the word before
  EXPECT_EQ(f.Editor.SelText(), "bc");
}

// Action returns whether the text changed. The loop expects true exactly when Expected differs
// from Text.
struct TEditCase {
  const char* Name;
  std::string Text;
  int Anchor, Caret;
  std::function<bool(TMemoEditor&)> Action;
  std::string Expected;
  int ExpectedCaret;
};

auto Type(std::string text) {
  // The lambda captures text by value, so it stays valid in the static table after Type returns.
  return [text](TMemoEditor& e) { return e.ReplaceSelection(text, TMemoEditKind::Typing); };
}
bool Backspace(TMemoEditor& e) { return e.DeleteBackward(); }
bool Delete(TMemoEditor& e) { return e.DeleteForward(); }

TEST(MemoEditor, EditsNeverSplitACharacter) {
  const TEditCase cases[] = {
      {"type between pairs", G("你好"), 2, 2, Type("x"), G("你") + "x" + G("好"), 3},
      {"type a pair", "ab", 1, 1, Type(G("中")), "a" + G("中") + "b", 3},
      {"backspace over a pair", "a" + G("你"), 3, 3, Backspace, "a", 1},
      {"backspace joins lines", "ab\r\ncd", 4, 4, Backspace, "abcd", 2},
      {"backspace at the start", "ab", 0, 0, Backspace, "ab", 0},
      {"delete over a pair", G("你好"), 0, 0, Delete, G("好"), 0},
      {"delete joins lines", "ab\r\ncd", 2, 2, Delete, "abcd", 2},
      {"delete at the end", "ab", 2, 2, Delete, "ab", 2},
      {"backspace removes the selection", "abcd", 1, 3, Backspace, "ad", 1},
      {"typing replaces the selection", "abcd", 3, 1, Type("X"), "aXd", 2},
      {"pasted breaks become CR LF", "ab", 1, 1, Type("1\n2\r3"), "a1\r\n2\r\n3b", 8},
      {"enter splits a line", G("你好"), 2, 2, Type("\r\n"), G("你") + "\r\n" + G("好"), 4},
      {"ctrl+backspace removes a word", "one two", 7, 7, [](TMemoEditor& e) { return e.DeleteWordBackward(); },
       "one ", 4},
      {"empty replacement deletes the selection", "abc", 0, 2, Type(""), "c", 0},
  };
  for (const TEditCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditorFixture f(c.Text, c.Anchor, c.Caret);
    EXPECT_EQ(c.Action(f.Editor), c.Expected != c.Text);
    EXPECT_EQ(f.Editor.Text(), c.Expected);
    EXPECT_EQ(f.Editor.OffsetOf(f.Editor.Caret()), c.ExpectedCaret);
    EXPECT_FALSE(f.Editor.HasSelection());
  }
}

TEST(MemoEditor, MaxLengthCutsAtCharacterBoundaries) {
  struct TCase {
    const char* Name;
    std::string Text;
    int Anchor, Caret;
    std::string Typed;
    std::string Expected;
  } cases[] = {
      {"half a pair does not fit", "abc", 3, 3, G("你好"), "abc" + G("你")},
      {"half a line break does not fit", "abcd", 4, 4, "x\r\ny", "abcdx"},
      {"the selection makes room", "abcdef", 0, 3, "123", "123def"},
      {"nothing fits: nothing changes", "abcdef", 6, 6, "x", "abcdef"},
      {"nothing fits: the selection stays", "abcdef", 0, 1, G("你"), "abcdef"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditorFixture f(c.Text, c.Anchor, c.Caret);
    // The limit is 6 bytes. With "abc" there are 3 bytes free: 你 takes 2, and 好 would need 2 with
    // only 1 left, so it is cut. CR LF is never split, so only x fits after "abcd". A selection
    // frees its own bytes before the count, and when nothing fits the call returns false and
    // leaves the selection as it was.
    f.Editor.SetMaxLength(6);
    EXPECT_EQ(f.Editor.ReplaceSelection(c.Typed, TMemoEditKind::Typing), c.Expected != c.Text);
    EXPECT_EQ(f.Editor.Text(), c.Expected);
  }
  // Programmatic text is not limited.
  TEditorFixture f("", 0, 0);
  f.Editor.SetMaxLength(2);
  f.Editor.SetText("abcdef");
  EXPECT_EQ(f.Editor.TextLength(), 6);
}

TEST(MemoEditor, UndoTakesBackWholeRuns) {
  TEditorFixture f("", 0, 0);
  // Three Typing replacements with no move between them form one run. The caret move closes it, so
  // the first undo takes out "XY" and the second takes out "abc".
  for (const char* ch : {"a", "b", "c"}) f.Editor.ReplaceSelection(ch, TMemoEditKind::Typing);
  f.Editor.Move(TMemoMove::CharLeft, TMemoSelect::Collapse);  // a move ends the run
  f.Editor.ReplaceSelection("X", TMemoEditKind::Typing);
  f.Editor.ReplaceSelection("Y", TMemoEditKind::Typing);
  ASSERT_EQ(f.Editor.Text(), "abXYc");
  ASSERT_TRUE(f.Editor.Undo());
  EXPECT_EQ(f.Editor.Text(), "abc");
  EXPECT_EQ(f.Editor.OffsetOf(f.Editor.Caret()), 2);
  ASSERT_TRUE(f.Editor.Undo());
  EXPECT_EQ(f.Editor.Text(), "");
  EXPECT_FALSE(f.Editor.CanUndo());
  EXPECT_FALSE(f.Editor.Undo());
}

TEST(MemoEditor, UndoOfDeletionsRestoresTextAndSelection) {
  TEditorFixture f("a" + G("你好") + "\r\nb", 7, 7);
  // Backspaces in a row form one run. A single undo puts back the break and both pairs and returns
  // the caret to offset 7.
  f.Editor.DeleteBackward();  // the line break
  f.Editor.DeleteBackward();  // 好
  f.Editor.DeleteBackward();  // 你
  ASSERT_EQ(f.Editor.Text(), "ab");
  f.Editor.Undo();
  EXPECT_EQ(f.Editor.Text(), "a" + G("你好") + "\r\nb");
  EXPECT_EQ(f.Editor.OffsetOf(f.Editor.Caret()), 7);

  // Offsets 0 to 3 select "a你". Typing replaces the selection and the next Z extends that run, so
  // one undo restores both the text and the selection.
  f.Editor.Select(0, 3);
  f.Editor.ReplaceSelection("Z", TMemoEditKind::Typing);
  f.Editor.ReplaceSelection("Z", TMemoEditKind::Typing);  // continues the run that replaced the selection
  ASSERT_EQ(f.Editor.Text(), "ZZ" + G("好") + "\r\nb");
  f.Editor.Undo();
  EXPECT_EQ(f.Editor.Text(), "a" + G("你好") + "\r\nb");
  EXPECT_EQ(f.Editor.SelText(), "a" + G("你"));

  f.Editor.Select(0, 0);
  // Forward deletes also join one run. They take 'a' and then the whole pair 你, and one undo
  // restores both.
  f.Editor.DeleteForward();
  f.Editor.DeleteForward();
  ASSERT_EQ(f.Editor.Text(), G("好") + "\r\nb");
  f.Editor.Undo();
  EXPECT_EQ(f.Editor.Text(), "a" + G("你好") + "\r\nb");
}

TEST(MemoEditor, ProgrammaticChangesEmptyTheUndoHistory) {
  TEditorFixture f("abc", 3, 3);
  f.Editor.ReplaceSelection("d", TMemoEditKind::Typing);
  // SetText empties the undo history and returns the caret to {0, 0}.
  f.Editor.SetText("new");
  EXPECT_FALSE(f.Editor.CanUndo());
  EXPECT_EQ(f.Editor.Caret(), (TMemoPos{0, 0}));
  f.Editor.ReplaceSelection("x", TMemoEditKind::Typing);
  // Replace inserts at offset 4 and turns the LF into CR LF. Like SetText, it leaves nothing to
  // undo.
  f.Editor.Replace(4, 4, "\nline");
  EXPECT_EQ(f.Editor.Text(), "xnew\r\nline");
  EXPECT_FALSE(f.Editor.CanUndo());
}

TEST(MemoEditor, UndoRemovesABytePairedWithItsNeighbour) {
  // A lone lead byte set as text pairs with the trail byte after it; undo must
  // still take out exactly the byte that was inserted.
  TEditorFixture f("\xA1", 0, 0);
  // The lone \xB0 inserted before \xA1 would read as a pair with it. The test checks that undo
  // still removes exactly the one inserted byte.
  f.Editor.ReplaceSelection("\xB0", TMemoEditKind::Other);
  ASSERT_EQ(f.Editor.Text(), "\xB0\xA1");
  f.Editor.Undo();
  EXPECT_EQ(f.Editor.Text(), "\xA1");
}

// --- layout through the editor: wrapped rows, vertical moves, hit tests

struct TWrapFixture : TEditorFixture {
  TWrapFixture(const std::string& text, int width) : TEditorFixture(text, 0, 0) {
    // The wrap width is set after the text, so the layout lays the existing lines out again.
    Editor.Layout().SetWrapWidth(width);
  }
  int CaretOffset() const { return Editor.OffsetOf(Editor.Caret()); }
};

TEST(MemoEditor, RowsSpanWrappedLines) {
  // With width 6, "hello world" breaks after its blank into [0,6) and [6,11). "你好世界" has 2-pixel
  // pairs and breaks into [0,6) and [6,8). Each row is {Line, Start, End, LastOfLine}.
  TWrapFixture f("hello world\r\n" + G("你好世界"), 6);
  const TMemoLayout& layout = f.Editor.Layout();
  ASSERT_EQ(layout.RowCount(), 4);
  const TMemoRow rows[] = {{0, 0, 6, false}, {0, 6, 11, true}, {1, 0, 6, false}, {1, 6, 8, true}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    TMemoRow row = layout.Row(i);
    EXPECT_EQ(row.Line, rows[i].Line);
    EXPECT_EQ(row.Start, rows[i].Start);
    EXPECT_EQ(row.End, rows[i].End);
    EXPECT_EQ(row.LastOfLine, rows[i].LastOfLine);
  }
  // Position {1, 6} is both the end of row 2 and the start of row 3. The flag chooses between
  // them: false gives row 3 and true gives row 2.
  EXPECT_EQ(layout.RowOf({1, 6}, false), 3);
  EXPECT_EQ(layout.RowOf({1, 6}, true), 2);
}

TEST(MemoEditor, UpAndDownKeepTheirColumnAcrossShortRows) {
  // Width 0 turns wrapping off. The caret starts at x 5 in the first "abcdef". Row down to "ab"
  // clamps to its end, offset 8 + 2 = 10. The next row down returns to x 5 on the third line,
  // which starts at 12, giving 17.
  TWrapFixture f("abcdef\r\nab\r\nabcdef", 0);
  f.Editor.Select(5, 5);
  f.Editor.Move(TMemoMove::RowDown, TMemoSelect::Collapse);
  EXPECT_EQ(f.CaretOffset(), 10);  // end of "ab"
  f.Editor.Move(TMemoMove::RowDown, TMemoSelect::Collapse);
  EXPECT_EQ(f.CaretOffset(), 17);  // back to x = 5
  f.Editor.Move(TMemoMove::RowDown, TMemoSelect::Collapse);
  EXPECT_EQ(f.CaretOffset(), 17);  // the last row: nowhere to go
  // PageUp with Extend keeps the anchor at 17 and moves the caret to 10, so the bytes from 10 to
  // 17 are selected.
  f.Editor.Move(TMemoMove::PageUp, TMemoSelect::Extend);
  EXPECT_EQ(f.CaretOffset(), 10);
  EXPECT_EQ(f.Editor.SelText(), "\r\nabcde");
}

TEST(MemoEditor, VerticalMovesLandBetweenPairs) {
  // One wide character is two pixels; x = 3 lies in the right half of 好.
  TWrapFixture f("abc\r\n" + G("你好"), 0);
  f.Editor.Select(3, 3);
  f.Editor.Move(TMemoMove::RowDown, TMemoSelect::Collapse);
  // 好 covers x 2 to 4, and x 3 is nearer its right edge, so the caret lands at column 4, after 好.
  EXPECT_EQ(f.Editor.Caret(), (TMemoPos{1, 4}));
}

TEST(MemoEditor, PagesMoveByThePageRows) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "line\r\n";
  TWrapFixture f(text, 0);
  // Ten "line\r\n" give 11 lines, rows 0 to 10. Pages of 4 go 0, 4, 8, then clamp at 10, and
  // PageUp goes from 10 back to 6.
  f.Editor.SetPageRows(4);
  f.Editor.Move(TMemoMove::PageDown, TMemoSelect::Collapse);
  EXPECT_EQ(f.Editor.CaretRow(), 4);
  f.Editor.Move(TMemoMove::PageDown, TMemoSelect::Collapse);
  f.Editor.Move(TMemoMove::PageDown, TMemoSelect::Collapse);
  EXPECT_EQ(f.Editor.CaretRow(), 10);
  f.Editor.Move(TMemoMove::PageUp, TMemoSelect::Collapse);
  EXPECT_EQ(f.Editor.CaretRow(), 6);
}

TEST(MemoEditor, EndOfAWrappedRowStaysOnThatRow) {
  TWrapFixture f(G("你好世界"), 4);  // rows 你好 | 世界
  // Offset 4 ends row 0 and also starts row 1. RowEnd marks the caret as at the row end, so it
  // stays on row 0 at x 4.
  f.Editor.Move(TMemoMove::RowEnd, TMemoSelect::Collapse);
  EXPECT_EQ(f.CaretOffset(), 4);
  EXPECT_TRUE(f.Editor.CaretAtRowEnd());
  EXPECT_EQ(f.Editor.CaretRow(), 0);
  EXPECT_EQ(f.Editor.CaretX(), 4);
  f.Editor.Move(TMemoMove::RowHome, TMemoSelect::Collapse);
  EXPECT_EQ(f.CaretOffset(), 0);
  // From x 0, RowDown reaches offset 4 again, but this time as the start of row 1 and not as the
  // end of row 0.
  f.Editor.Move(TMemoMove::RowDown, TMemoSelect::Collapse);
  EXPECT_EQ(f.Editor.CaretRow(), 1);
  EXPECT_EQ(f.CaretOffset(), 4);
  EXPECT_FALSE(f.Editor.CaretAtRowEnd());
}

TEST(MemoEditor, HitTestsFindTheNearestBoundary) {
  // With width 4 the rows are "ab " at [0,3) and 你好 at [3,7). On row 1, x 1 is the midpoint of 你
  // and resolves to the boundary after it, 5. x 99 clamps to the row's end. Rows -5 and 7 clamp to
  // the first and last rows.
  TWrapFixture f("ab " + G("你好"), 4);  // rows "ab " | 你好
  const TMemoLayout& layout = f.Editor.Layout();
  struct TCase {
    int Row, X;
    TMemoPos Pos;
    bool AtRowEnd;
  } cases[] = {
      {0, 0, {0, 0}, false}, {0, 1, {0, 1}, false},   {0, 99, {0, 3}, true},   {1, 0, {0, 3}, false},
      {1, 1, {0, 5}, false}, {1, 2, {0, 5}, false},   {1, 99, {0, 7}, false},  {-5, 1, {0, 1}, false},
      {7, 3, {0, 7}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Row << "," << c.X);
    TMemoLayout::THit hit = layout.HitTest(c.Row, c.X);
    EXPECT_EQ(hit.Pos, c.Pos);
    EXPECT_EQ(hit.AtRowEnd, c.AtRowEnd);
  }
}

TEST(MemoEditor, AnEditLaysOutOnlyTheLinesItTouched) {
  int measured = 0;
  TMemoMetrics counting;
  // The callback counts every character it measures, so the test can tell how much of the text was
  // laid out.
  counting.CharWidth = [&measured](std::string_view character) {
    ++measured;
    return int(character.size());
  };
  TMemoEditor editor;
  editor.Layout().SetMetrics(counting);
  editor.Layout().SetWrapWidth(40);
  std::string text;
  // There are 100 lines of 50 bytes with width 40, so each wraps into two rows. The empty line
  // after the last break adds one more, 201 rows in all.
  for (int i = 0; i < 100; ++i) text += std::string(50, 'x') + "\r\n";
  editor.SetText(text);
  // Calling RowCount lays everything out, so more than 5000 characters have been measured before
  // the edit.
  editor.Layout().RowCount();
  ASSERT_GT(measured, 5000);

  measured = 0;
  editor.Select(10, 10);
  editor.ReplaceSelection("y", TMemoEditKind::Typing);
  EXPECT_EQ(editor.Layout().RowCount(), 201);
  EXPECT_LT(measured, 60);
}

}  // namespace
