// Windows with many children (a column of rows): scrolling them tells only
// the children in view, and z-order and lookups stay right at both ends of a
// long sibling list.
#include "WinTestSupport.h"

namespace {

class LongSiblingList : public TWinTest {
protected:
  // A 100x100 client with `rows` children 20 pixels high, stacked from the top.
  HWND Column(int rows) {
    const HWND top = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
    const HWND column = Child(top, {0, 0, 100, 100});
    for (int row = 0; row < rows; ++row) Children.push_back(Child(column, {0, 20 * row, 100, 20 * row + 20}));
    Driver.Process();
    Log.Clear();
    return column;
  }
  TRect RectOf(HWND window) {
    TRect r;
    GetWindowRect(window, r);
    return r;
  }
  std::vector<HWND> Children;
};

TEST_F(LongSiblingList, ScrollingChildrenMovesThemAllAndTellsOnlyThoseInView) {
  const HWND column = Column(50);
  const TRect firstBefore = RectOf(Children[0]), lastBefore = RectOf(Children[49]);
  ScrollWindowEx(column, 0, -30, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE);
  EXPECT_EQ(RectOf(Children[0]), firstBefore.Offset(0, -30));
  EXPECT_EQ(RectOf(Children[49]), lastBefore.Offset(0, -30));
  // Rows 0 to 4 were in view before the move, rows 1 to 6 are after it.
  for (int row = 0; row < 50; ++row)
    EXPECT_EQ(Log.Count(Children[size_t(row)], WM_WINDOWPOSCHANGED), row <= 6 ? 1u : 0u) << "row " << row;
  Driver.Process();
  EXPECT_EQ(Log.Count(Children[30], WM_PAINT), 0u) << "a row out of view never paints";
}

TEST_F(LongSiblingList, NewAndRaisedWindowsKeepTheirPlaceAtEitherEnd) {
  const HWND column = Column(2000);
  EXPECT_EQ(GetWindow(column, GW_CHILD), Children.front()) << "children are created below their siblings";
  SetWindowPos(Children.back(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetWindow(column, GW_CHILD), Children.back());
  EXPECT_EQ(GetWindow(Children.back(), GW_HWNDNEXT), Children.front());
  SetWindowPos(Children[5], Children[5] + 100000, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(GetWindow(Children[4], GW_HWNDNEXT), Children[5]) << "placing after a window that is no sibling moves nothing";
  DestroyWindow(Children[1000]);
  EXPECT_EQ(GetWindow(Children[999], GW_HWNDNEXT), Children[1001]);
  DestroyWindow(Children.back());
  EXPECT_EQ(GetWindow(column, GW_CHILD), Children.front());
}

}  // namespace
