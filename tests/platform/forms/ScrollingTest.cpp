// TScrollingWinControl: the range follows the children, the native bars
// show when needed, and scroll messages and the wheel move the children.
#include "FormsFixture.h"

#include "platform/win/WinApi.h"

namespace {

// Requires every bit in bits to be set, not just one, and reads the window's live style, so the
// tests check the native scroll bars rather than the control's own flags.
bool HasStyle(HWND window, DWORD bits) { return (DWORD(GetWindowLong(window, GWL_STYLE)) & bits) == bits; }

}  // namespace

class ScrollingTest : public FormsTest {
protected:
  ScrollingTest() {
    Form = NewForm(TRect::FromSize(100, 100, 400, 300));
    Box = new TScrollingWinControl(Form);
    Box->SetBounds(10, 10, 150, 200);
    Box->SetParent(Form);
    Process();
  }
  // Adds a 28-pixel row under the last one, as the reading list does.
  TProbeWindow* AddRow() {
    // With no rows the first one starts at 0; every later one starts 28 pixels below the last
    // row's current top, so the rows stay contiguous.
    int top = Rows.empty() ? 0 : Rows.back()->GetTop() + 28;
    Rows.push_back(AddProbe<TProbeWindow>(Box, TRect::FromSize(0, top, 100, 28), clLime));
    return Rows.back();
  }
  HWND BoxWindow() const { return Box->HandleIfAllocated(); }

  TForm* Form;
  TScrollingWinControl* Box;
  std::vector<TProbeWindow*> Rows;
};

TEST_F(ScrollingTest, TheRangeFollowsTheChildrenAndTheBarShowsWhenNeeded) {
  // Seven rows of 28 pixels make 196, which fits the 200-pixel box; the eighth row makes 224 and
  // needs the bar.
  for (int i = 0; i < 7; ++i) AddRow();  // 196 pixels: fits
  EXPECT_EQ(Box->VertScrollBar().GetRange(), 196);
  EXPECT_FALSE(HasStyle(BoxWindow(), WS_VSCROLL));
  AddRow();  // 224 pixels
  EXPECT_EQ(Box->VertScrollBar().GetRange(), 224);
  EXPECT_TRUE(HasStyle(BoxWindow(), WS_VSCROLL));
  EXPECT_TRUE(Box->VertScrollBar().IsScrollBarVisible());
  EXPECT_FALSE(HasStyle(BoxWindow(), WS_HSCROLL));
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  GetScrollInfo(BoxWindow(), SB_VERT, info);
  // The native range runs from 0 to range minus one, so 224 becomes nMax 223, and the page is the
  // box's height of 200.
  EXPECT_EQ(info.nMax, 223);
  EXPECT_EQ(info.nPage, 200u);

  // Removing a row brings the extent back to 196, so the bar must go again: the range follows
  // removals as well as additions.
  delete Rows.back();
  Rows.pop_back();
  EXPECT_FALSE(HasStyle(BoxWindow(), WS_VSCROLL));

  // 180 is wider than the box's 150, so only the horizontal bar appears.
  Rows.back()->SetWidth(180);  // wider than the box
  EXPECT_EQ(Box->HorzScrollBar().GetRange(), 180);
  EXPECT_TRUE(HasStyle(BoxWindow(), WS_HSCROLL));
  EXPECT_TRUE(Box->HorzScrollBar().IsScrollBarVisible());
}

TEST_F(ScrollingTest, ScrollMessagesMoveTheChildren) {
  // The largest position is 560 - 200 = 360.
  for (int i = 0; i < 20; ++i) AddRow();  // 560 pixels over a page of 200
  // A line is 8 pixels and a page 200, so 8 + 200 = 208; thumb codes take Track as the position;
  // SB_BOTTOM and a page past the end both stop at 360; SB_ENDSCROLL leaves the position alone,
  // and a line up at 0 stays at 0.
  struct TCase {
    int Code;
    int Track;
    int Position;
  } cases[] = {
      {SB_LINEDOWN, 0, 8},   {SB_LINEDOWN, 0, 16},   {SB_LINEUP, 0, 8},      {SB_PAGEDOWN, 0, 208},
      {SB_THUMBTRACK, 100, 100}, {SB_THUMBPOSITION, 130, 130}, {SB_BOTTOM, 0, 360}, {SB_PAGEDOWN, 0, 360},
      {SB_ENDSCROLL, 0, 360}, {SB_TOP, 0, 0},          {SB_LINEUP, 0, 0},
  };
  for (const TCase& c : cases) {
    SendMessage(BoxWindow(), WM_VSCROLL, MAKEWPARAM(c.Code, c.Track), 0);
    EXPECT_EQ(Box->VertScrollBar().GetPosition(), c.Position) << c.Code;
    // Row 1 starts at 28 in content coordinates, so at position 208 its top is 28 - 208 = -180.
    EXPECT_EQ(Rows[1]->GetTop(), 28 - c.Position) << c.Code;
    EXPECT_EQ(GetScrollPos(BoxWindow(), SB_VERT), c.Position) << c.Code;
  }
  EXPECT_EQ(Box->VertScrollBar().GetRange(), 560);  // scrolling does not change the extent
}

TEST_F(ScrollingTest, TheWheelScrollsAndTheRangeShrinkingPullsThePositionBack) {
  for (int i = 0; i < 20; ++i) AddRow();
  Rows[0]->SetFocus();
  Driver.Wheel({150, 150}, -WHEEL_DELTA);  // one notch towards the user: three lines down
  EXPECT_EQ(Box->VertScrollBar().GetPosition(), 24);
  // 1000 is clamped to 560 - 200 = 360.
  Box->VertScrollBar().SetPosition(1000);
  EXPECT_EQ(Box->VertScrollBar().GetPosition(), 360);
  for (int i = 0; i < 10; ++i) {
    delete Rows.back();
    Rows.pop_back();
  }
  // Ten rows are left, making 280 pixels, so the largest position falls to 280 - 200 = 80, and 360
  // is pulled back to it. Every row moves by the difference.
  EXPECT_EQ(Box->VertScrollBar().GetRange(), 280);
  EXPECT_EQ(Box->VertScrollBar().GetPosition(), 80);
  EXPECT_EQ(Rows[0]->GetTop(), -80);
}

TEST_F(ScrollingTest, ScrollInViewBringsAChildIntoTheClientArea) {
  for (int i = 0; i < 20; ++i) AddRow();
  // Row 10 ends at 308, so its bottom edge lines up with the box's bottom at 308 - 200 = 108.
  Box->ScrollInView(Rows[10]);  // 280..308 below a page of 200
  EXPECT_EQ(Box->VertScrollBar().GetPosition(), 108);
  Box->ScrollInView(Rows[0]);
  EXPECT_EQ(Box->VertScrollBar().GetPosition(), 0);
}

TEST_F(ScrollingTest, WithoutAutoScrollTheRangeIsGivenByHand) {
  for (int i = 0; i < 20; ++i) AddRow();
  // Setting the range by hand turns AutoScroll off, so later children no longer change the range.
  Box->VertScrollBar().SetRange(300);
  EXPECT_FALSE(Box->GetAutoScroll());
  AddRow();
  EXPECT_EQ(Box->VertScrollBar().GetRange(), 300);
}
