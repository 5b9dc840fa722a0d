/*
 * Drives a real TMemo on a form through the test driver: typing through text input into GBK
 * storage, keys, the clipboard, mouse selection, auto-scroll during a drag, the native scroll bar,
 * the context menu, composition, colour notifications, painting into a context and loading from a
 * layout. The fixture makes a 250 by 120 memo, sets a GBK font name, counts OnChange calls and
 * focuses it. The helpers turn byte offsets into screen points through the editor's layout, so
 * clicks land on chosen characters.
 */
#include "ControlsFixture.h"

#include "platform/controls/Memo.h"
#include "platform/controls/MemoContextMenu.h"
#include "platform/controls/MemoEditor.h"
#include "platform/controls/PlainControls.h"
#include "platform/forms/Layout.h"
#include "platform/gfx/SystemColors.h"
#include "platform/text/Encoding.h"
#include "platform/win/WinApi.h"

#include <string>
#include <vector>

namespace {

// A colour counts as dark when its three channels add up to less than 200.
bool IsDark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 200; }

class TMemoTest : public TControlsTest {
protected:
  TMemoTest() {
    Memo->Font().SetName(Gbk("新宋体"));
    Memo->Font().SetHeight(-13);
    Memo->OnChange = TNotifyEvent([this](TObject*) { ++Changes; });
    Memo->SetFocus();
    Driver.Process();
  }

  // Screen point just inside the left edge of the character at byte `offset`
  // (a click there puts the caret before it).
  TPoint CharPoint(int offset) const {
    const TMemoEditor& editor = Memo->Editor();
    const TMemoPos pos = editor.PositionOf(offset);
    const int row = editor.Layout().RowOf(pos, false);
    // The x adds the 2-pixel left inset where the caret sits at column 0, as the Home check shows,
    // plus 1 so the point lies inside the character. The y is the middle of the row, counted from
    // TopRow.
    return At(*Memo, 2 + editor.Layout().XOf(pos, false) + 1, (row - Memo->TopRow()) * RowHeight() + RowHeight() / 2);
  }
  int RowHeight() const { return Memo->Font().Handle()->Metrics().Height(); }
  int Offset() const { return Memo->Editor().OffsetOf(Memo->Editor().Caret()); }
  void Type(const char* utf8) { Driver.TypeText(std::string_view(utf8)); }
  std::string ManyLines(int count) const {
    std::string text;
    for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
  }
  SCROLLINFO VerticalInfo() const {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    // GetScrollInfo fills in only the fields that fMask asks for, so SIF_ALL requests all of them.
    GetScrollInfo(Memo->HandleIfAllocated(), SB_VERT, info);
    return info;
  }
  bool VerticalBarVisible() const {
    SCROLLBARINFO info;
    GetScrollBarInfo(Memo->HandleIfAllocated(), OBJID_VSCROLL, info);
    return !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  }

  // The member is made in its initialiser, before the constructor body runs, so that body can
  // already set up Memo.
  TMemo* Memo = Make<TMemo>(TRect::FromSize(10, 10, 250, 120));
  int Changes = 0;
};

TEST_F(TMemoTest, HasTheClassicDefaults) {
  // A memo with no owner shows the defaults before any form or parent changes them.
  TMemo memo(nullptr);
  EXPECT_EQ(memo.BoundsRect(), TRect::FromSize(0, 0, 185, 89));
  EXPECT_EQ(memo.GetColor(), clWindow);
  EXPECT_EQ(memo.GetBorderStyle(), bsSingle);
  EXPECT_EQ(memo.GetScrollBars(), TScrollStyle(ssNone));
  EXPECT_TRUE(memo.GetWordWrap());
  EXPECT_TRUE(memo.GetWantReturns());
  EXPECT_FALSE(memo.GetWantTabs());
  EXPECT_TRUE(memo.GetTabStop());
  EXPECT_EQ(memo.GetText(), "");
  EXPECT_EQ(memo.Lines().Count(), 0);
}

TEST_F(TMemoTest, TypedCharactersBecomeGbk) {
  Type("你好, Kelvaro");
  EXPECT_EQ(Memo->GetText(), Gbk("你好, Kelvaro"));
  // The typed string is 11 characters, and each one fires its own change.
  EXPECT_EQ(Changes, 11);
  // A character outside GBK - beyond the basic plane or in it - keeps its
  // four-byte GB18030 form, and goes whole with one Backspace.
  Type("\xF0\x9F\x98\x80\xE0\xB8\x81");
  // Each of the two characters becomes four bytes, eight in all, and Backspace removes the last
  // four.
  EXPECT_EQ(Memo->GetText(), Gbk("你好, Kelvaro") + "\x94\x39\xFC\x36\x81\x32\xCE\x39");
  Driver.PressKey(VK_BACK);
  EXPECT_EQ(Memo->GetText(), Gbk("你好, Kelvaro") + "\x94\x39\xFC\x36");
}

TEST_F(TMemoTest, CtrlEnterRunsOnKeyDownFirstThenBreaksTheLine) {
  Memo->SetText(Gbk("你好"));
  Memo->SetSelStart(2);
  std::vector<std::string> seen;
  Memo->OnKeyDown = TKeyEvent([&](TObject*, WORD& key, unsigned shift) {
    // The handler copies the text it sees. One copy without the break shows that OnKeyDown runs
    // before Ctrl+Enter inserts CR LF.
    if (key == VK_RETURN && (shift & ssCtrl)) seen.push_back(Memo->GetText());
  });
  Driver.PressKey(VK_RETURN, ssCtrl);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], Gbk("你好"));
  EXPECT_EQ(Memo->GetText(), Gbk("你") + "\r\n" + Gbk("好"));
  Driver.PressKey(VK_RETURN);
  EXPECT_EQ(Memo->GetText(), Gbk("你") + "\r\n\r\n" + Gbk("好"));
  EXPECT_EQ(Memo->Lines().Count(), 3);
}

TEST_F(TMemoTest, KeysEditWholeCharactersAndUseTheClipboard) {
  Memo->SetText("a" + Gbk("你好") + "b");
  Driver.PressKey(VK_HOME);
  Driver.PressKey(VK_RIGHT);
  // Home, then Right over 'a', then Shift+Right selects 你 whole: two bytes in one keypress.
  Driver.PressKey(VK_RIGHT, ssShift);
  EXPECT_EQ(Memo->GetSelText(), Gbk("你"));
  Driver.PressKey(VK_BACK);
  EXPECT_EQ(Memo->GetText(), "a" + Gbk("好") + "b");
  Driver.PressKey('Z', ssCtrl);
  EXPECT_EQ(Memo->GetText(), "a" + Gbk("你好") + "b");

  Driver.PressKey('A', ssCtrl);
  Driver.PressKey('C', ssCtrl);
  EXPECT_EQ(Driver.Display().ClipboardText(), std::u16string(u"a你好b"));
  Driver.PressKey(VK_END, ssCtrl);
  // The pasted LF becomes CR LF, and 二 is stored as GBK.
  Driver.Display().SetClipboardText(u"1\n二");
  Driver.PressKey('V', ssCtrl);
  EXPECT_EQ(Memo->GetText(), "a" + Gbk("你好") + "b1\r\n" + Gbk("二"));

  Driver.PressKey(VK_HOME, ssShift);
  Driver.PressKey(VK_DELETE, ssShift);  // cut
  EXPECT_EQ(Driver.Display().ClipboardText(), std::u16string(u"二"));
  Driver.PressKey(VK_INSERT, ssShift);  // paste
  Driver.PressKey(VK_INSERT, ssShift);
  EXPECT_EQ(Memo->GetText(), "a" + Gbk("你好") + "b1\r\n" + Gbk("二二"));
  // Typing after a move never joins the earlier run: one undo per run.
  Driver.PressKey('Z', ssCtrl);
  EXPECT_EQ(Memo->GetText(), "a" + Gbk("你好") + "b1\r\n" + Gbk("二"));
}

TEST_F(TMemoTest, ReadOnlyKeepsTheTextAndMaxLengthStopsTyping) {
  Memo->SetText("abc");
  Memo->SetReadOnly(true);
  // While read-only, typing, Backspace and Paste change nothing, but Select All and Copy still
  // work.
  Driver.PressKey(VK_END);
  Type("x");
  Driver.PressKey(VK_BACK);
  Driver.Display().SetClipboardText(u"y");
  Driver.PressKey('V', ssCtrl);
  EXPECT_EQ(Memo->GetText(), "abc");
  Driver.PressKey('A', ssCtrl);
  Driver.PressKey('C', ssCtrl);
  EXPECT_EQ(Driver.Display().ClipboardText(), std::u16string(u"abc"));

  Memo->SetReadOnly(false);
  Memo->SetMaxLength(6);
  Memo->SetSelStart(3);
  // With 6 bytes allowed and 3 used, d and e fit, 你 needs two bytes when one is left, and typing
  // stops there.
  Type("de你好");
  EXPECT_EQ(Memo->GetText(), "abcde");  // 你 would need two bytes and one is left
  EXPECT_EQ(Changes, 3);                // SetText, d, e
}

TEST_F(TMemoTest, TabIsTypedOnlyWhenWanted) {
  Memo->SetText("ab");
  Memo->SetSelStart(1);
  // WantTabs is off by default, so Tab moves the focus away, and the memo must be focused again
  // before the next Tab.
  Driver.PressKey(VK_TAB);
  EXPECT_EQ(Memo->GetText(), "ab");  // Tab moved the focus on instead
  Memo->SetWantTabs(true);
  Memo->SetFocus();
  Driver.PressKey(VK_TAB);
  EXPECT_EQ(Memo->GetText(), "a\tb");
  EXPECT_EQ(Memo->GetSelStart(), 2);
}

TEST_F(TMemoTest, WithoutWordWrapTheViewFollowsTheCaretSideways) {
  Memo->SetScrollBars(ssBoth);
  Memo->SetWordWrap(false);
  Memo->SetFocus();
  // Without word wrap the 200-byte line stays one row, so the layout has 2 rows.
  Memo->SetText(std::string(200, 'x') + "\r\nshort");
  EXPECT_EQ(Memo->Editor().Layout().RowCount(), 2);
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  Driver.PressKey(VK_END);
  GetScrollInfo(Memo->Handle(), SB_HORZ, info);
  EXPECT_GT(info.nPos, 0);
  // The horizontal range, nMax + 1, is the content width plus 4. End scrolls it so the caret shows
  // in the right half of the client area.
  EXPECT_EQ(info.nMax + 1, Memo->Editor().Layout().ContentWidth() + 4);
  EXPECT_LT(Memo->CaretPoint().X, Memo->ClientWidth());
  EXPECT_GT(Memo->CaretPoint().X, Memo->ClientWidth() / 2);
  Driver.PressKey(VK_HOME);
  GetScrollInfo(Memo->Handle(), SB_HORZ, info);
  EXPECT_EQ(info.nPos, 0);
  // Home scrolls back to 0, and the caret returns to its 2-pixel inset.
  EXPECT_EQ(Memo->CaretPoint().X, 2);
}

TEST_F(TMemoTest, MouseSelectsByClickDragShiftAndDoubleClick) {
  Memo->SetText("hello world " + Gbk("粤语拼音") + " end");
  Driver.Click(CharPoint(6));
  EXPECT_EQ(Memo->GetSelStart(), 6);
  EXPECT_EQ(Memo->GetSelLength(), 0);

  // The drag from offset 0 to 5 moves in three steps and selects "hello".
  Driver.Drag(CharPoint(0), CharPoint(5), 3);
  EXPECT_EQ(Memo->GetSelText(), "hello");

  Driver.KeyDown(VK_SHIFT);
  // Shift+click extends from the anchor at 0 to offset 9.
  Driver.Click(CharPoint(9));
  Driver.KeyUp(VK_SHIFT);
  EXPECT_EQ(Memo->GetSelText(), "hello wor");

  // The clock moves on 1000 ms so this double click is not joined with the clicks before it.
  Driver.AdvanceClock(1000);
  Driver.DoubleClick(CharPoint(8));
  EXPECT_EQ(Memo->GetSelText(), "world");
  Driver.AdvanceClock(1000);
  // Offset 14 is the second character of the Chinese run that starts at 12, and the double click
  // selects the whole run up to the blank.
  Driver.DoubleClick(CharPoint(14));
  EXPECT_EQ(Memo->GetSelText(), Gbk("粤语拼音"));
}

TEST_F(TMemoTest, DraggingBelowTheTextScrollsWhileTheButtonIsHeld) {
  Memo->SetText(ManyLines(40));
  const TPoint below = At(*Memo, 20, Memo->ClientHeight() + 30);
  Driver.Press(CharPoint(0));
  Driver.MoveMouse(below);
  const int topAfterMove = Memo->TopRow();
  Driver.AdvanceClock(500);
  // The view goes on scrolling while the button stays down and the pointer stays below, and the
  // selection stays anchored at 0.
  EXPECT_GT(Memo->TopRow(), topAfterMove + 3);
  EXPECT_GT(Memo->GetSelLength(), 0);
  EXPECT_EQ(Memo->GetSelStart(), 0);
  Driver.Release(below);
  const int topAfterRelease = Memo->TopRow();
  Driver.AdvanceClock(500);
  // Once the button is released, more time passes and the view no longer moves.
  EXPECT_EQ(Memo->TopRow(), topAfterRelease);
}

TEST_F(TMemoTest, NativeScrollBarFollowsTheText) {
  Memo->SetScrollBars(ssVertical);  // a new window, which has to take the focus again
  Memo->SetFocus();
  Memo->SetText("short");
  Driver.Process();
  EXPECT_FALSE(VerticalBarVisible());

  Memo->SetText(ManyLines(30));
  Driver.Process();
  EXPECT_TRUE(VerticalBarVisible());
  const int rows = Memo->Editor().Layout().RowCount();
  SCROLLINFO info = VerticalInfo();
  EXPECT_EQ(info.nMin, 0);
  // The range runs from row 0 to the last row, and the page is the number of visible rows.
  EXPECT_EQ(info.nMax, rows - 1);
  EXPECT_EQ(int(info.nPage), Memo->VisibleRows());
  EXPECT_EQ(info.nPos, 0);
  // The bar took its width from the client area and the text wraps to what is left.
  EXPECT_EQ(Memo->Editor().Layout().WrapWidth(), Memo->ClientWidth() - 4);

  Driver.PressKey(VK_END, ssCtrl);
  // Ctrl+End scrolls until the last row sits at the bottom, which puts the top at rows minus
  // visible rows.
  EXPECT_EQ(Memo->TopRow(), rows - Memo->VisibleRows());
  EXPECT_EQ(VerticalInfo().nPos, Memo->TopRow());

  struct TCase {
    WORD Code;
    int Thumb;
    int Top;
  } cases[] = {{SB_THUMBTRACK, 7, 7}, {SB_LINEDOWN, 0, 8}, {SB_LINEUP, 0, 7}, {SB_THUMBPOSITION, 2, 2},
               {SB_PAGEDOWN, 0, 2 + Memo->VisibleRows()}, {SB_TOP, 0, 0}, {SB_BOTTOM, 0, rows - Memo->VisibleRows()}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Code);
    SendMessage(Memo->Handle(), WM_VSCROLL, MAKEWPARAM(c.Code, c.Thumb), 0);
    EXPECT_EQ(Memo->TopRow(), c.Top);
    EXPECT_EQ(VerticalInfo().nPos, c.Top);
  }

  SendMessage(Memo->Handle(), WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
  // One wheel notch down from the top scrolls three rows.
  Driver.Wheel(CharPoint(0), -WHEEL_DELTA);
  EXPECT_EQ(Memo->TopRow(), 3);

  Memo->SetText("short again");
  Driver.Process();
  // Text that fits sets the top back to 0 and hides the bar.
  EXPECT_EQ(Memo->TopRow(), 0);
  EXPECT_FALSE(VerticalBarVisible());
}

TEST_F(TMemoTest, ContextMenuGreysOutWhatDoesNotApply) {
  Memo->SetText("some text");
  Driver.Display().SetClipboardText(u"clip");
  // Nothing is selected and there is no undo, so Undo, Cut, Copy and Delete are greyed. Paste is
  // enabled because the clipboard holds text. Separators have empty captions.
  Driver.Click(CharPoint(2), TMouseButton::Right);
  const TMemoContextMenu& menu = Memo->ContextMenu();
  ASSERT_TRUE(menu.IsOpen());
  std::vector<std::pair<std::u16string, bool>> items;
  for (const TMemoMenuItem& item : menu.Items()) items.emplace_back(item.Caption, item.Enabled);
  const std::vector<std::pair<std::u16string, bool>> expected = {
      {u"&Undo", false}, {u"", true},        {u"Cu&t", false},       {u"&Copy", false},
      {u"&Paste", true}, {u"&Delete", false}, {u"", true}, {u"Select &All", true}};
  EXPECT_EQ(items, expected);

  // A click on a greyed command leaves the menu open; Select All runs and closes it.
  const TRect copy = menu.ItemRect(3);
  TPoint copyPoint{copy.Left + 20, copy.Top + copy.Height() / 2};
  ClientToScreen(menu.Handle(), copyPoint);
  Driver.Click(copyPoint);
  EXPECT_TRUE(menu.IsOpen());
  const TRect selectAll = menu.ItemRect(7);
  TPoint selectAllPoint{selectAll.Left + 20, selectAll.Top + selectAll.Height() / 2};
  ClientToScreen(menu.Handle(), selectAllPoint);
  Driver.Click(selectAllPoint);
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_EQ(Memo->GetSelText(), "some text");

  // From the keyboard: an access letter runs its command and is not typed.
  Driver.PressKey(VK_APPS);
  ASSERT_TRUE(menu.IsOpen());
  // After Select All the selection is not empty, so Cut, item 2, is enabled, and 'T' is its access
  // letter.
  EXPECT_TRUE(menu.Items()[2].Enabled);
  Driver.PressKey('T');
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_EQ(Memo->GetText(), "");
  EXPECT_EQ(Driver.Display().ClipboardText(), std::u16string(u"some text"));

  // Arrows walk the enabled commands only; Enter runs the highlighted one.
  Memo->SetText("more");
  Driver.PressKey(VK_APPS);
  // Down skips every greyed item: the first stop is Paste at 4, then Delete at 5 and the separator
  // at 6 are passed over to reach Select All at 7.
  Driver.PressKey(VK_DOWN);
  EXPECT_EQ(menu.HotItem(), 4);  // Paste: Undo, Cut, Copy and Delete do not apply
  Driver.PressKey(VK_DOWN);
  EXPECT_EQ(menu.HotItem(), 7);
  Driver.PressKey(VK_RETURN);
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_EQ(Memo->GetSelText(), "more");

  // Escape and a click elsewhere close it without doing anything.
  Driver.PressKey(VK_APPS);
  Driver.PressKey(VK_ESCAPE);
  EXPECT_FALSE(menu.IsOpen());
  Driver.Click(CharPoint(0), TMouseButton::Right);
  ASSERT_TRUE(menu.IsOpen());
  EXPECT_FALSE(menu.Items()[0].Enabled);  // text set by the program is not undone
  // A click on the form, away from the menu, closes it.
  Driver.Click(At(*Form, 300, 200));
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_EQ(Memo->GetText(), "more");
}

TEST_F(TMemoTest, CompositionShowsAtTheCaretUntilCommitted) {
  Memo->SetText(Gbk("你好"));
  Memo->SetSelStart(2);
  Driver.Process();
  const TPoint caretBefore = Memo->CaretPoint();
  Driver.Compose(u"zhong", 5);
  // The composition is not yet part of the text, but it pushes the caret more than 20 pixels to
  // the right.
  EXPECT_EQ(Memo->GetText(), Gbk("你好"));
  EXPECT_GT(Memo->CaretPoint().X, caretBefore.X + 20);

  // The composition is underlined in the text colour below its glyphs.
  const TSurface shot = Shot();
  const TFontMetrics& metrics = Memo->Font().Handle()->Metrics();
  // The underline row is the caret's top plus the font ascent plus its underline offset. Counting
  // dark pixels along it between the old and new caret x checks that the line was drawn.
  const int underline = caretBefore.Y + metrics.Ascent + metrics.UnderlineTop;
  int inked = 0;
  for (int x = caretBefore.X; x < Memo->CaretPoint().X; ++x) inked += IsDark(ColorAt(shot, *Memo, x, underline));
  EXPECT_GT(inked, 20);

  Driver.TypeText(u"中");
  // Typing 中 commits it, and the empty composition ends the session, so 中 lands between 你 and 好 on
  // the same row.
  Driver.Compose(u"", 0);
  EXPECT_EQ(Memo->GetText(), Gbk("你") + Gbk("中") + Gbk("好"));
  EXPECT_EQ(Memo->CaretPoint().Y, caretBefore.Y);
}

TEST_F(TMemoTest, ColourNotificationComesBeforeTheTextAndPaintsOffScreen) {
  std::vector<UINT> notifications;
  TWndMethod platform = Memo->WindowProc;
  Memo->WindowProc = [&](TMessage& message) {
    // The original window procedure runs first. The test then records the colour messages and sets
    // a transparent background on the TDC passed in WParam.
    platform(message);
    if (message.Msg == CN_CTLCOLOREDIT || message.Msg == CN_CTLCOLORSTATIC) {
      notifications.push_back(message.Msg);
      reinterpret_cast<TDC*>(message.WParam)->SetBkMode(TRANSPARENT);
    }
  };
  Memo->SetText("Kelvaro");
  Memo->SetColor(TColor(RGB(255, 255, 200)));
  Shot();
  ASSERT_FALSE(notifications.empty());
  // An editable memo asks with CN_CTLCOLOREDIT, and a read-only one with CN_CTLCOLORSTATIC.
  EXPECT_EQ(notifications.back(), CN_CTLCOLOREDIT);
  Memo->SetReadOnly(true);
  Shot();
  EXPECT_EQ(notifications.back(), CN_CTLCOLORSTATIC);

  // The whole face rendered into a context of our own: background, then text.
  TSurface face(Memo->GetWidth(), Memo->GetHeight());
  TDC dc(face);
  // CM_PAINTTOCONTEXT draws the memo into the surface given in WParam. A point well right of the
  // text must show the background colour, and the top-left text area must hold dark ink.
  Memo->Perform(CM_PAINTTOCONTEXT, WPARAM(&dc));
  const TPoint client{2, 2};  // inside the sunken border
  EXPECT_EQ(ColorRefFromPixel(face.GetPixel(client.X + 200, client.Y + 50)), RGB(255, 255, 200));
  int dark = 0;
  for (int y = 0; y < RowHeight(); ++y)
    for (int x = 0; x < 60; ++x) dark += IsDark(ColorRefFromPixel(face.GetPixel(client.X + x, client.Y + y)));
  EXPECT_GT(dark, 20);
}

// Chinese text, a selection and the vertical bar, as the user sees them.
TEST_F(TMemoTest, ShowsChineseTextWithSelectionAndScrollBar) {
  Memo->SetScrollBars(ssVertical);
  Memo->SetFocus();  // the selection shows while focused
  std::string text;
  // Eight copies of one sentence make a single long line that wraps over many rows.
  for (int i = 0; i < 8; ++i) text += Gbk("係呢度输入！而家啱啱写咗呢个东东，佢嘅功能比较简单。");
  Memo->SetText(text);
  Memo->SetSelStart(4);
  // Bytes 4 to 12 are four two-byte characters, the four listed on the next lines.
  Memo->SetSelLength(8);
  const TSurface shot = Shot();
  SaveScreenshot();

  // Four characters of the first row are highlighted (less the ink of their
  // glyphs, drawn over the highlight), nothing below it.
  const COLORREF highlight = Sys(COLOR_HIGHLIGHT);
  int selectedWidth = 0;
  for (char16_t c : std::u16string_view(u"度输入！")) selectedWidth += Memo->Font().Handle()->Glyph(c).Advance;
  auto highlighted = [&](int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < Memo->ClientWidth(); ++x) count += ColorAt(shot, *Memo, x, y) == highlight;
    return count;
  };
  // Glyph ink covers part of the highlight, so the count must fall between half and all of the
  // selected width times the row height.
  EXPECT_GT(highlighted(0, RowHeight()), selectedWidth * RowHeight() / 2);
  EXPECT_LE(highlighted(0, RowHeight()), selectedWidth * RowHeight());
  EXPECT_EQ(highlighted(RowHeight(), Memo->ClientHeight()), 0);
  // The bar lies right of the client area: its up arrow in the button face colour.
  EXPECT_EQ(ColorAt(shot, *Memo, Memo->ClientWidth() + 3, 3), Sys(COLOR_BTNFACE));
  EXPECT_TRUE(VerticalBarVisible());
}

class TMemoLayoutTest : public TControlsTest {};

TEST_F(TMemoLayoutTest, LayoutGivesLinesAndSettings) {
  RegisterPlainControls();
  // In Lines.Strings, '+' joins its two pieces into one line, and each further string is its own
  // line.
  ReadFormLayout(*Form, R"(object Form1: TForm
  Width = 420
  Height = 320
  object Memo1: TMemo
    Left = 16
    Top = 32
    Width = 300
    Height = 105
    ImeName = #26234'  5.4'
    Lines.Strings = (
      #20418#21602 +
        'abc'
      'second')
    MaxLength = 100
    ScrollBars = ssVertical
    WantTabs = True
    WordWrap = False
  end
end
)");
  auto* memo = dynamic_cast<TMemo*>(Form->FindComponent("Memo1"));
  ASSERT_NE(memo, nullptr);
  // The two lines are joined with CR LF, with no break after the last one.
  EXPECT_EQ(memo->GetText(), Gbk("係呢") + "abc\r\nsecond");
  EXPECT_EQ(memo->Lines().Count(), 2);
  EXPECT_EQ(memo->GetImeName(), Gbk("智") + "  5.4");
  EXPECT_EQ(memo->GetMaxLength(), 100);
  EXPECT_EQ(memo->GetScrollBars(), ssVertical);
  EXPECT_TRUE(memo->GetWantTabs());
  EXPECT_FALSE(memo->GetWordWrap());
}

}  // namespace
