// Native scroll bars: the value model and its clamping, the geometry of the
// parts, showing and hiding with the range, and the mouse on arrows, track
// and thumb.
#include "WinTestSupport.h"

namespace {

// Name becomes the test name. The Expected fields and Scrollable give the state after SetInfo
// applies Min, Max, Page and Pos.
struct TClampCase {
  const char* Name;
  int Min, Max;
  UINT Page;
  int Pos;
  UINT ExpectedPage;
  int ExpectedPos;
  bool Scrollable;
};

class ScrollInfoClamping : public ::testing::TestWithParam<TClampCase> {};

TEST_P(ScrollInfoClamping, PageStaysInTheRangeAndPositionWithinTheLastPage) {
  const TClampCase& c = GetParam();
  TNativeScrollBar bar;
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMin = c.Min;
  info.nMax = c.Max;
  info.nPage = c.Page;
  info.nPos = c.Pos;
  // SetInfo returns the position after clamping.
  EXPECT_EQ(bar.SetInfo(info), c.ExpectedPos);
  EXPECT_EQ(bar.Page(), c.ExpectedPage);
  EXPECT_EQ(bar.IsScrollable(), c.Scrollable);
}

// The cases clamp the page to the range size: 0..9 holds 10 positions, so a page of 50 becomes 10.
// The position is clamped to Min..Max-Page+1, treating a page of 0 as 1, so 0..99 with page 10
// caps 95 at 90. The bar counts as scrollable only when that last position is above Min: page 100
// of 100 is not, page 99 is, and an empty or inverted range is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollInfoClamping,
    ::testing::Values(TClampCase{"Plain", 0, 99, 10, 50, 10, 50, true},
                      TClampCase{"PastTheLastPage", 0, 99, 10, 95, 10, 90, true},
                      TClampCase{"BeforeTheStart", 10, 99, 10, -5, 10, 10, true},
                      TClampCase{"PageLargerThanTheRange", 0, 9, 50, 5, 10, 0, false},
                      TClampCase{"ExactlyOnePage", 0, 99, 100, 3, 100, 0, false},
                      TClampCase{"OnePositionToSpare", 0, 99, 99, 3, 99, 1, true},
                      TClampCase{"NoPage", 0, 99, 0, 120, 0, 99, true},
                      TClampCase{"EmptyRange", 5, 5, 0, 9, 0, 5, false},
                      TClampCase{"MaxBelowMin", 10, 0, 0, 3, 0, 10, false}),
    [](const ::testing::TestParamInfo<TClampCase>& param) { return std::string(param.param.Name); });

TEST(NativeScrollBarLayout, TheThumbIsSizedByThePageAndPlacedByThePosition) {
  TNativeScrollBar bar;
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  info.nMax = 99;
  info.nPage = 20;
  bar.SetInfo(info);
  // Layout takes the bar length and the arrow size; the third 17 is passed alongside. The track is
  // 200 - 2*17 = 166, and the thumb is 166 * 20 / 100 = 33 after truncation.
  TScrollLayout layout = bar.Layout(200, 17, 17);
  EXPECT_EQ(layout.Arrow, 17);
  ASSERT_TRUE(layout.HasThumb);
  EXPECT_EQ(layout.ThumbSize, 33);  // 166 * 20 / 100
  EXPECT_EQ(layout.ThumbStart, 17);
  // The last position is 99 - 20 + 1 = 80. It places the thumb flush against the bottom arrow at
  // 150.
  bar.SetPos(80);  // the last position
  layout = bar.Layout(200, 17, 17);
  EXPECT_EQ(layout.ThumbStart, 200 - 17 - 33);
  // The thumb can travel 166 - 33 = 133 pixels. A thumb start 66 pixels into the track maps to 66
  // * 80 / 133 = 39.7, rounded to 40. Offsets beyond either end clamp to 0 or 80.
  EXPECT_EQ(bar.PosFromThumb(layout, 17 + 133 / 2), 40);
  EXPECT_EQ(bar.PosFromThumb(layout, 1000), 80);
  EXPECT_EQ(bar.PosFromThumb(layout, -5), 0);
  // With the thumb at the end there is no page-down area: 17..149 is page-up, the thumb is
  // 150..182 and offset 200 is past the bar.
  const std::pair<int, TScrollPart> parts[] = {{0, TScrollPart::LineUp},      {16, TScrollPart::LineUp},
                                               {17, TScrollPart::PageUp},     {149, TScrollPart::PageUp},
                                               {150, TScrollPart::Thumb},     {182, TScrollPart::Thumb},
                                               {183, TScrollPart::LineDown},  {199, TScrollPart::LineDown},
                                               {200, TScrollPart::None}};
  for (const auto& [offset, part] : parts) EXPECT_EQ(TNativeScrollBar::PartAt(layout, offset), part) << offset;
}

TEST(NativeScrollBarLayout, ABarShorterThanTwoArrowsHasHalfArrowsAndNoThumb) {
  TNativeScrollBar bar;
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMax = 99;
  bar.SetInfo(info);
  const TScrollLayout layout = bar.Layout(30, 17, 17);
  // 30 is under two 17-pixel arrows, so each arrow gets 15 and no room is left for a thumb.
  EXPECT_EQ(layout.Arrow, 15);
  EXPECT_FALSE(layout.HasThumb);
}

class NativeBars : public TWinTest {
protected:
  // A 200 x 200 window at the screen's origin whose vertical bar is x 183..199,
  // range 0..99, page 20. Its WM_VSCROLL handler follows page and line steps.
  void SetUp() override {
    // The handler moves the bar only for page-down (+20) and, when Follow is set, line-down (+1).
    // Every other code is just recorded.
    Window = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VSCROLL | WS_VISIBLE, [this](HWND h, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (m != WM_VSCROLL) return std::nullopt;
      Codes.push_back(LOWORD(wp));
      Positions.push_back(HIWORD(wp));
      // Codes and Positions keep the low and high words of wParam for each WM_VSCROLL.
      const int pos = GetScrollPos(h, SB_VERT);
      if (LOWORD(wp) == SB_PAGEDOWN) SetScrollPos(h, SB_VERT, pos + 20, true);
      if (LOWORD(wp) == SB_LINEDOWN && Follow) SetScrollPos(h, SB_VERT, pos + 1, true);
      return 0;
    });
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMax = 99;
    info.nPage = 20;
    SetScrollInfo(Window, SB_VERT, info, true);
  }

  HWND Window = 0;
  bool Follow = true;
  std::vector<int> Codes;
  std::vector<int> Positions;
};

TEST_F(NativeBars, ArrowsAndTrackSendLineAndPageCommands) {
  Follow = false;
  // Each click gives one command followed by SB_ENDSCROLL. y 190 is in the down arrow (183..199)
  // and y 5 is in the up arrow.
  Driver.Click({190, 190});
  EXPECT_EQ(Codes, (std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL}));
  Codes.clear();
  Driver.Click({190, 5});
  EXPECT_EQ(Codes, (std::vector<int>{SB_LINEUP, SB_ENDSCROLL}));
  Codes.clear();
  // At position 0 the thumb covers 17..49, so y 150 is the page-down track. The handler then moves
  // the position to 20.
  Driver.Click({190, 150});
  EXPECT_EQ(Codes, (std::vector<int>{SB_PAGEDOWN, SB_ENDSCROLL}));
  EXPECT_EQ(GetScrollPos(Window, SB_VERT), 20);
  Codes.clear();
  // At position 20 the thumb starts at 17 + 20 * 133 / 80, about 50, so y 20 is now above it.
  Driver.Click({190, 20});
  EXPECT_EQ(Codes, (std::vector<int>{SB_PAGEUP, SB_ENDSCROLL}));
}

TEST_F(NativeBars, DraggingTheThumbTracksThenSetsThePosition) {
  // y 20 grabs the thumb at 17..49. The drag moves it down 40 pixels in two steps.
  Driver.Drag({190, 20}, {190, 60}, 2);  // the thumb starts at 17
  ASSERT_GE(Codes.size(), 3u);
  EXPECT_EQ(Codes.front(), SB_THUMBTRACK);
  EXPECT_EQ(Codes[Codes.size() - 2], SB_THUMBPOSITION);
  EXPECT_EQ(Codes.back(), SB_ENDSCROLL);
  // Thumb start 57: round(40 * 80 / 133) = 24.
  EXPECT_EQ(Positions[Positions.size() - 2], 24);
  SCROLLINFO info;
  info.fMask = SIF_TRACKPOS | SIF_POS;
  GetScrollInfo(Window, SB_VERT, info);
  // The handler ignores thumb codes, so the position stays 0 while only the track position
  // followed the drag.
  EXPECT_EQ(info.nPos, 0);  // the program decides the position; the bar only tracked
}

TEST_F(NativeBars, HoldingAnArrowRepeatsUntilRelease) {
  Follow = false;
  Driver.Hold({190, 190}, 1000);
  ASSERT_GE(Codes.size(), 10u);
  // Every code but the last is a repeated line-down, and the release ends the run with
  // SB_ENDSCROLL.
  for (size_t i = 0; i + 1 < Codes.size(); ++i) EXPECT_EQ(Codes[i], SB_LINEDOWN);
  EXPECT_EQ(Codes.back(), SB_ENDSCROLL);
}

TEST_F(NativeBars, PagingStopsWhenTheThumbReachesThePointer) {
  // Paging moves the position from 0 to 20 (thumb 50..82), then to 40, where the 33-pixel thumb
  // starts near 84 and covers y 100. No third page follows.
  Driver.Hold({190, 100}, 2000);
  EXPECT_EQ(Codes, (std::vector<int>{SB_PAGEDOWN, SB_PAGEDOWN, SB_ENDSCROLL}));
  EXPECT_EQ(GetScrollPos(Window, SB_VERT), 40);
}

TEST_F(NativeBars, ADisabledArrowDoesNothing) {
  // Only the down arrow is disabled, so the up arrow still scrolls.
  EnableScrollBar(Window, SB_VERT, ESB_DISABLE_DOWN);
  Driver.Click({190, 190});
  EXPECT_TRUE(Codes.empty());
  Driver.Click({190, 5});
  EXPECT_EQ(Codes, (std::vector<int>{SB_LINEUP, SB_ENDSCROLL}));
}

TEST_F(NativeBars, TheBarHidesWhenTheRangeFitsUnlessAskedToStayDisabled) {
  TRect client;
  GetClientRect(Window, client);
  // The client area loses the bar's 17 pixels.
  EXPECT_EQ(client.Width(), 183);
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  // Range 0..9 with page 20 clamps the page to 10, which fits, so the bar hides. WS_VSCROLL is
  // cleared and the client area widens back to 200.
  info.nMax = 9;
  info.nPage = 20;
  SetScrollInfo(Window, SB_VERT, info, true);
  EXPECT_FALSE(GetWindowLong(Window, GWL_STYLE) & WS_VSCROLL);
  GetClientRect(Window, client);
  EXPECT_EQ(client.Width(), 200);
  SCROLLBARINFO bar;
  GetScrollBarInfo(Window, OBJID_VSCROLL, bar);
  EXPECT_TRUE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);

  // SIF_DISABLENOSCROLL keeps the bar shown but marked unavailable instead of hiding it.
  info.fMask |= SIF_DISABLENOSCROLL;
  SetScrollInfo(Window, SB_VERT, info, true);
  EXPECT_TRUE(GetWindowLong(Window, GWL_STYLE) & WS_VSCROLL);
  GetScrollBarInfo(Window, OBJID_VSCROLL, bar);
  EXPECT_EQ(bar.rgstate[0], DWORD(STATE_SYSTEM_UNAVAILABLE));

  info.fMask = SIF_RANGE;
  info.nMax = 99;
  SetScrollInfo(Window, SB_VERT, info, true);
  GetScrollBarInfo(Window, OBJID_VSCROLL, bar);
  // Restoring range 0..99 re-enables the bar, so no state bits remain.
  EXPECT_EQ(bar.rgstate[0], 0u);
}

TEST_F(NativeBars, ScrollBarInfoGivesTheBarOnTheScreen) {
  SetWindowPos(Window, 0, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SCROLLBARINFO info;
  ASSERT_TRUE(GetScrollBarInfo(Window, OBJID_VSCROLL, info));
  // The bar rectangle is in screen coordinates: the window at (50,60) plus client width 183,
  // running the full 200-pixel height.
  EXPECT_EQ(info.rcScrollBar, (TRect{50 + 183, 60, 50 + 200, 60 + 200}));
  EXPECT_EQ(info.dxyLineButton, 17);
  EXPECT_EQ(info.xyThumbTop, 17);
  // The thumb spans 17..50 at position 0, the 33 pixels computed from page 20 of 100.
  EXPECT_EQ(info.xyThumbBottom, 50);
  ASSERT_TRUE(GetScrollBarInfo(Window, OBJID_HSCROLL, info));
  EXPECT_TRUE(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  // OBJID_CLIENT names no scroll bar, so the call fails.
  EXPECT_FALSE(GetScrollBarInfo(Window, OBJID_CLIENT, info));
}

TEST_F(NativeBars, RangeAndPositionCallsAgreeWithScrollInfo) {
  EXPECT_TRUE(SetScrollRange(Window, SB_VERT, 10, 50, false));
  int min = 0, max = 0;
  GetScrollRange(Window, SB_VERT, min, max);
  EXPECT_EQ(min, 10);
  EXPECT_EQ(max, 50);
  // The new range clamped position 0 up to 10, which SetScrollPos returns as the old value. The
  // page of 20 caps the new position at 50 - 20 + 1 = 31.
  EXPECT_EQ(SetScrollPos(Window, SB_VERT, 100, false), 10);
  EXPECT_EQ(GetScrollPos(Window, SB_VERT), 31);  // 50 - 20 + 1
  // SB_BOTH also shows the horizontal bar, adding WS_HSCROLL to the style.
  EXPECT_TRUE(ShowScrollBar(Window, SB_BOTH, true));
  EXPECT_TRUE(GetWindowLong(Window, GWL_STYLE) & WS_HSCROLL);
}

}  // namespace
