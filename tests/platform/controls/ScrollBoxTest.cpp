/*
 * Exercises the scroll box with a stack of fixed-height row panels: its frame choices, the
 * vertical range the rows create, and how scroll messages, bar arrows and the mouse wheel move
 * them. The fixture builds a 153 by 250 box with Ctl3D off. AddRows stacks coloured rows, and
 * RowShownAt tells which row the screenshot shows at a client point by its colour. Each scroll
 * check compares the bar's position with the rows' Top values, which move by minus that position.
 */
#include "ControlsFixture.h"

#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBox.h"
#include "platform/gfx/SystemColors.h"
#include "platform/win/WinApi.h"

#include <functional>
#include <vector>

namespace {

// Rows sit at multiples of this, so they meet with no gap and 30 rows span 840 pixels.
constexpr int RowHeight = 28;

class TScrollBoxTest : public TControlsTest {
protected:
  TScrollBoxTest() {
    Box->SetColor(TColor(0xFFEEEE));
    Box->SetCtl3D(false);
  }
  // Rows as the reading list builds them: a panel with a label and an
  // image, each row in a colour of its own so the screen tells them apart.
  void AddRows(int count) {
    for (int k = 0; k < count; ++k) {
      auto* row = Make<TPanel>(TRect::FromSize(0, RowHeight * k, 133, RowHeight), Box);
      row->SetVisible(false);
      row->SetBevelWidth(0);
      row->SetColor(RowColor(k));
      auto* label = Make<TLabel>(TRect::FromSize(0, 0, 10, 10), row);
      label->SetCaption("ngo" + std::to_string(k));
      Make<TImage>(TRect::FromSize(80, 0, 53, RowHeight), row);
      row->SetVisible(true);
      Rows.push_back(row);
    }
    Driver.Process();
  }
  // Red steps by 5 per row, from 100 up to 245 for row 29, so all 30 rows get distinct colours
  // that fit in a byte.
  static TColor RowColor(int k) { return TColor(RGB(uint8_t(100 + 5 * k), 200, 255)); }
  // The row whose colour the screen shows at client point (x, y) of the box
  // (x between the label and the image).
  int RowShownAt(const TSurface& shot, int y, int x = 70) const {
    for (int k = 0; k < int(Rows.size()); ++k)
      if (ColorAt(shot, *Box, x, y) == COLORREF(RowColor(k))) return k;
    return -1;
  }
  // The scroll code goes in the low word of wParam and the thumb position in the high word, as
  // WM_VSCROLL expects.
  void Scroll(int code, int position = 0) { Box->Perform(WM_VSCROLL, MAKEWPARAM(code, position), 0); }
  int Position() { return Box->VertScrollBar().GetPosition(); }

  TScrollBox* Box = Make<TScrollBox>(TRect::FromSize(180, 8, 153, 250));
  std::vector<TPanel*> Rows;
};

TEST_F(TScrollBoxTest, HasTheClassicDefaults) {
  TScrollBox box(nullptr);
  EXPECT_EQ(box.BoundsRect(), TRect::FromSize(0, 0, 185, 41));
  EXPECT_EQ(box.GetBorderStyle(), bsSingle);
  EXPECT_TRUE(box.GetCtl3D());
  EXPECT_EQ(box.GetBevelInner(), bvNone);
  EXPECT_EQ(box.GetBevelOuter(), bvNone);
  EXPECT_TRUE(box.ControlStyle().Contains(csAcceptsControls));
}

TEST_F(TScrollBoxTest, BorderStyleAndCtl3DChooseTheFrame) {
  struct TCase {
    TBorderStyle Style;
    bool Ctl3D;
    int Border;
    COLORREF Outer;  // the window's top-left pixel
  } cases[] = {
      {bsSingle, true, 2, Sys(COLOR_BTNSHADOW)},
      {bsSingle, false, 1, Sys(COLOR_WINDOWFRAME)},
      {bsNone, true, 0, 0xFFEEEE},
      {bsNone, false, 0, 0xFFEEEE},
  };
  for (const TCase& c : cases) {
    Box->SetBorderStyle(c.Style);
    Box->SetCtl3D(c.Ctl3D);
    TSurface shot = Shot();
    // The client size loses the border on each side: 2 pixels with Ctl3D, 1 without, and none for
    // bsNone.
    EXPECT_EQ(Box->ClientWidth(), 153 - 2 * c.Border) << c.Style << c.Ctl3D;
    EXPECT_EQ(Box->ClientHeight(), 250 - 2 * c.Border) << c.Style << c.Ctl3D;
    // One pixel up and left of the client is the frame's outer pixel; with no border it is the
    // client colour itself.
    EXPECT_EQ(ColorAt(shot, *Box, -c.Border, -c.Border), c.Outer) << c.Style << c.Ctl3D;
    EXPECT_EQ(ColorAt(shot, *Box, 0, 0), COLORREF(0xFFEEEE)) << c.Style << c.Ctl3D;
  }
}

TEST_F(TScrollBoxTest, EmptyBoxShowsNoBar) {
  EXPECT_EQ(Box->VertScrollBar().GetRange(), 0);
  EXPECT_FALSE(Box->VertScrollBar().IsScrollBarVisible());
  // With bsSingle and Ctl3D off the border is 1 pixel, so the client width is 153 - 2 = 151.
  EXPECT_EQ(Box->ClientWidth(), 151);
}

TEST_F(TScrollBoxTest, RowsBeyondTheHeightGiveAVerticalRange) {
  AddRows(30);
  EXPECT_EQ(Box->VertScrollBar().GetRange(), 30 * RowHeight);
  EXPECT_TRUE(Box->VertScrollBar().IsScrollBarVisible());
  EXPECT_FALSE(Box->HorzScrollBar().IsScrollBarVisible());
  EXPECT_EQ(Box->ClientWidth(), 151 - GetSystemMetrics(SM_CXVSCROLL));
  TSurface shot = Shot();
  EXPECT_EQ(RowShownAt(shot, 0), 0);
  EXPECT_EQ(RowShownAt(shot, RowHeight), 1);
  EXPECT_EQ(ColorAt(shot, *Box, Box->ClientWidth() - 1, 5), COLORREF(0xFFEEEE));  // right of the 133-pixel rows
}

TEST_F(TScrollBoxTest, ScrollMessagesMoveTheRows) {
  AddRows(30);
  // With no horizontal bar the client height is 250 - 2 = 248, so the last position is 840 - 248 =
  // 592.
  const int page = Box->ClientHeight(), last = 30 * RowHeight - page;
  const int line = Box->VertScrollBar().GetIncrement();
  struct TStep {
    int Code, Track, Position;
  } steps[] = {
      {SB_LINEDOWN, 0, line},   {SB_LINEDOWN, 0, 2 * line}, {SB_LINEUP, 0, line},
      {SB_THUMBTRACK, 300, 300}, {SB_THUMBPOSITION, 301, 301}, {SB_BOTTOM, 0, last},
      {SB_LINEDOWN, 0, last},   {SB_TOP, 0, 0},            {SB_LINEUP, 0, 0},
  };
  // Line moves past either end stay clamped at 0 or last, and both thumb codes take the position
  // from Track.
  for (const TStep& step : steps) {
    Scroll(step.Code, step.Track);
    EXPECT_EQ(Position(), step.Position) << "code " << step.Code;
    EXPECT_EQ(Rows[0]->GetTop(), -step.Position);
    EXPECT_EQ(Rows[29]->GetTop(), 29 * RowHeight - step.Position);
  }
}

TEST_F(TScrollBoxTest, ScrolledRowsShowOnTheScreen) {
  AddRows(30);
  // Position 285 puts row 10 (content 280 to 308) at the top: it shows down to client y 22, and
  // row 11 starts at 23.
  Scroll(SB_THUMBPOSITION, 10 * RowHeight + 5);
  TSurface shot = Shot();
  EXPECT_EQ(RowShownAt(shot, 0), 10);
  EXPECT_EQ(RowShownAt(shot, RowHeight - 6), 10);
  EXPECT_EQ(RowShownAt(shot, RowHeight - 5), 11);
  Scroll(SB_BOTTOM);
  shot = Shot();
  EXPECT_EQ(RowShownAt(shot, Box->ClientHeight() - 1), 29);
}

// What a user does to the bar and the wheel, and where each leaves the rows:
// an arrow moves one line, a wheel notch three (the wheel goes to the row
// under the pointer and on to the scroll box).
TEST_F(TScrollBoxTest, NativeBarArrowsAndMouseWheelScrollByLines) {
  AddRows(30);
  const int line = Box->VertScrollBar().GetIncrement();
  // A zero increment would make every expected position 0 and prove nothing.
  ASSERT_GT(line, 0);
  const int bar = GetSystemMetrics(SM_CXVSCROLL), arrow = GetSystemMetrics(SM_CYVSCROLL);
  // Both points lie in the bar, outside the client area: centred across the bar and half an arrow
  // in from the bottom or top.
  const TPoint downArrow = At(*Box, Box->ClientWidth() + bar / 2, Box->ClientHeight() - arrow / 2);
  const TPoint upArrow = At(*Box, Box->ClientWidth() + bar / 2, arrow / 2);
  const TPoint row = At(*Box, 20, 20);
  struct TStep {
    const char* Name;
    std::function<void()> Act;
    int Position;
  } steps[] = {
      {"down arrow", [&] { Driver.Click(downArrow); }, line},
      {"wheel down", [&] { Driver.Wheel(row, -WHEEL_DELTA); }, 4 * line},
      {"two notches down", [&] { Driver.Wheel(row, -2 * WHEEL_DELTA); }, 10 * line},
      {"wheel up", [&] { Driver.Wheel(row, WHEEL_DELTA); }, 7 * line},
      {"up arrow", [&] { Driver.Click(upArrow); }, 6 * line},
      {"far up", [&] { Driver.Wheel(row, 10 * WHEEL_DELTA); }, 0},
  };
  // Each notch moves three lines: one notch from 1 gives 4, two more give 10, one up gives 7, and
  // ten up clamps at 0.
  for (const TStep& step : steps) {
    step.Act();
    EXPECT_EQ(Position(), step.Position) << step.Name;
    EXPECT_EQ(Rows[0]->GetTop(), -step.Position) << step.Name;
  }
}

TEST_F(TScrollBoxTest, RemovingTheRowsTakesTheBarAway) {
  AddRows(30);
  Scroll(SB_BOTTOM);
  // The rows are deleted directly; the box must then drop its range, hide its bar and reset the
  // position from the bottom.
  for (TPanel* row : Rows) delete row;
  Rows.clear();
  Driver.Process();
  EXPECT_EQ(Box->VertScrollBar().GetRange(), 0);
  EXPECT_FALSE(Box->VertScrollBar().IsScrollBarVisible());
  EXPECT_EQ(Position(), 0);
}

}  // namespace
