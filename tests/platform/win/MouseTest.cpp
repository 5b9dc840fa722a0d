// Mouse routing: capture, double clicks, hit-test transparency, cursors,
// leave tracking, the wheel and context menus.
#include "WinTestSupport.h"

namespace {

class Mouse : public TWinTest {};

TEST_F(Mouse, TheCaptureWindowGetsEverythingAsClientMessagesUntilReleased) {
  HWND left = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  HWND right = TopLevel({200, 0, 300, 100}, WS_POPUP | WS_VISIBLE);
  // Returns the previous capture holder, which is 0 here because nothing held the capture yet.
  EXPECT_EQ(SetCapture(left), 0u);
  EXPECT_TRUE(Driver.Display().IsMouseCaptured());
  Log.Clear();
  Driver.MoveMouse({250, 50});
  // Point 250, 50 is over right, yet with the capture on left both the move and the press go to
  // left.
  Driver.Click({250, 50});
  EXPECT_EQ(Log.Count(right, WM_MOUSEMOVE) + Log.Count(right, WM_LBUTTONDOWN), 0u);
  ASSERT_EQ(Log.Count(left, WM_LBUTTONDOWN), 1u);
  EXPECT_EQ(Log.Of(left, WM_LBUTTONDOWN)[0].LParam, MAKELPARAM(250, 50));  // outside, still client coordinates
  // Captured input does not go through the WM_SETCURSOR query.
  EXPECT_EQ(Log.Count(left, WM_SETCURSOR), 0u);

  // Taking the capture away tells the old holder who took it.
  EXPECT_EQ(SetCapture(right), left);
  ASSERT_EQ(Log.Count(left, WM_CAPTURECHANGED), 1u);
  // The lParam of WM_CAPTURECHANGED names the new holder.
  EXPECT_EQ(HWND(Log.Of(left, WM_CAPTURECHANGED)[0].LParam), right);
  EXPECT_TRUE(ReleaseCapture());
  ASSERT_EQ(Log.Count(right, WM_CAPTURECHANGED), 1u);
  // After ReleaseCapture nothing holds the capture, so lParam is 0.
  EXPECT_EQ(Log.Of(right, WM_CAPTURECHANGED)[0].LParam, 0);
  EXPECT_EQ(GetCapture(), 0u);
  EXPECT_FALSE(Driver.Display().IsMouseCaptured());
  Log.Clear();
  Driver.Click({250, 50});
  EXPECT_EQ(Log.Count(right, WM_LBUTTONDOWN), 1u);
}

TEST_F(Mouse, AHandlerThatTakesTheCaptureOnPressGetsTheMovesAlreadyQueued) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Takes the capture on the press, so the moves of a drag that ends far outside the window, at
    // 500, 300, still arrive here.
    if (m == WM_LBUTTONDOWN) SetCapture(h);
    if (m == WM_LBUTTONUP) ReleaseCapture();
    return std::nullopt;
  });
  Log.Clear();
  Driver.Drag({50, 50}, {500, 300});
  ASSERT_GE(Log.Count(w, WM_MOUSEMOVE), 1u);
  // The last move carries 500, 300 in client coordinates, which equal screen coordinates for a
  // frameless popup at 0, 0.
  EXPECT_EQ(Log.Of(w, WM_MOUSEMOVE).back().LParam, MAKELPARAM(500, 300));
  EXPECT_EQ(Log.Count(w, WM_LBUTTONUP), 1u);
}

// One double-click case: the pause between the two clicks, how far the second click lands from the
// first, and whether a WM_LBUTTONDBLCLK is expected.
struct TDoubleClickCase {
  const char* Name;
  uint64_t DelayMs;
  TPoint Offset;
  bool Double;
};

class DoubleClicks : public TWinTest, public ::testing::WithParamInterface<TDoubleClickCase> {};

TEST_P(DoubleClicks, NeedTheSameSpotWithinTheDoubleClickTime) {
  const TDoubleClickCase& c = GetParam();
  // CS_DBLCLKS in the class style is what turns a quick second press into WM_LBUTTONDBLCLK.
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, nullptr, 0, CS_DBLCLKS);
  Driver.Click({50, 50});
  Driver.AdvanceClock(c.DelayMs);
  Log.Clear();
  Driver.Click(TPoint{50, 50} + c.Offset);
  EXPECT_EQ(Log.Count(w, WM_LBUTTONDBLCLK), c.Double ? 1u : 0u);
  // Exactly one of the two messages is expected for the second press, because the double click
  // takes the place of the plain press.
  EXPECT_EQ(Log.Count(w, WM_LBUTTONDOWN), c.Double ? 0u : 1u);
}

// The cases mark the limits: a pause of 500 ms still counts and 501 does not; an offset of 2
// pixels on each axis still counts, while 3 on either axis does not.
INSTANTIATE_TEST_SUITE_P(
    TimeAndDistance, DoubleClicks,
    ::testing::Values(TDoubleClickCase{"Quick", 100, {0, 0}, true},
                      TDoubleClickCase{"AtTheTimeLimit", 500, {0, 0}, true},
                      TDoubleClickCase{"TooSlow", 501, {0, 0}, false},
                      TDoubleClickCase{"WithinTwoPixels", 10, {2, -2}, true},
                      TDoubleClickCase{"ThreePixelsAway", 10, {3, 0}, false},
                      TDoubleClickCase{"ThreePixelsDown", 10, {0, 3}, false}),
    [](const ::testing::TestParamInfo<TDoubleClickCase>& param) { return std::string(param.param.Name); });

TEST_F(Mouse, WithoutDoubleClickStyleTheSecondPressIsAPlainPress) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  Log.Clear();
  Driver.DoubleClick({50, 50});
  EXPECT_EQ(Log.Count(w, WM_LBUTTONDBLCLK), 0u);
  // Without CS_DBLCLKS both presses arrive as WM_LBUTTONDOWN.
  EXPECT_EQ(Log.Count(w, WM_LBUTTONDOWN), 2u);
}

TEST_F(Mouse, AThirdClickStartsANewPair) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, nullptr, 0, CS_DBLCLKS);
  Log.Clear();
  Driver.DoubleClick({50, 50});
  // The third press right after the pair is logged as a plain press, not as a second double click.
  Driver.Click({50, 50});
  EXPECT_EQ(Log.Numbers(w, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(Mouse, TheFrameGetsDoubleClicksWithoutTheStyle) {
  HWND w = TopLevel({0, 0, 200, 200}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Swallowing the non-client press and double click keeps the default handling from starting a
    // move loop or maximising, so the window stays put for the checks.
    if (m == WM_NCLBUTTONDOWN || m == WM_NCLBUTTONDBLCLK) return 0;  // no move loop, no maximising
    return std::nullopt;
  });
  Log.Clear();
  Driver.DoubleClick({100, 10});
  ASSERT_EQ(Log.Count(w, WM_NCLBUTTONDBLCLK), 1u);
  // Point 100, 10 lies in the caption of a 200 x 200 overlapped window at 0, 0, so the hit code is
  // HTCAPTION, and lParam carries that point unchanged.
  EXPECT_EQ(Log.Of(w, WM_NCLBUTTONDBLCLK)[0].WParam, WPARAM(HTCAPTION));
  EXPECT_EQ(Log.Of(w, WM_NCLBUTTONDBLCLK)[0].LParam, MAKELPARAM(100, 10));
}

TEST_F(Mouse, TransparentHitTestsPassThePointToTheWindowBelow) {
  HWND parent = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  HWND below = Child(parent, {0, 0, 100, 100});
  HWND glass = Child(parent, {0, 0, 100, 100}, WS_CHILD | WS_VISIBLE, [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // HTTRANSPARENT makes the hit test pass over this child and try the sibling beneath it at the
    // same point.
    if (m == WM_NCHITTEST) return HTTRANSPARENT;
    return std::nullopt;
  });
  // Raises glass above below so that the hit test meets it first; glass was created later and
  // starts below its sibling, so without this the click would reach below anyway and the test
  // would prove nothing.
  SetWindowPos(glass, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Log.Clear();
  Driver.Click({50, 50});
  EXPECT_EQ(Log.Count(glass, WM_LBUTTONDOWN), 0u);
  EXPECT_EQ(Log.Count(below, WM_LBUTTONDOWN), 1u);
}

TEST_F(Mouse, DisabledChildrenLetTheParentHaveTheClick) {
  HWND parent = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  HWND child = Child(parent, {0, 0, 100, 100});
  // A disabled child does not take the click, which goes to the parent at the same point instead.
  EnableWindow(child, false);
  Log.Clear();
  Driver.Click({50, 50});
  EXPECT_EQ(Log.Count(child, WM_LBUTTONDOWN), 0u);
  EXPECT_EQ(Log.Count(parent, WM_LBUTTONDOWN), 1u);
}

TEST_F(Mouse, SetCursorAsksTheParentFirstThenPicksTheCursorByHitCode) {
  HWND w = TopLevel({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND child = Child(w, {0, 0, 100, 100});
  // Gives the child's class the I-beam cursor, so the default WM_SETCURSOR picks it for hits in
  // the child's client area.
  SetClassCursor(child, LoadCursor(IDC_IBEAM));
  Log.Clear();
  Driver.MoveMouse(OnScreen(child, {10, 10}));
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_IBEAM));
  EXPECT_EQ(Log.Numbers(w, {WM_SETCURSOR}).size(), 1u);  // the child's default asked its parent
  // Points on w's screen rect {100, 100, 400, 300}: x 101 and 398 lie in the left and right sizing
  // borders, y 298 and 101 in the bottom and top, the two corners give the diagonal cursors, and
  // 250, 110 sits in the caption, which takes the arrow.
  const std::pair<TPoint, UINT> edges[] = {{{101, 200}, IDC_SIZEWE}, {{250, 298}, IDC_SIZENS},
                                           {{101, 101}, IDC_SIZENWSE}, {{398, 101}, IDC_SIZENESW},
                                           {{250, 110}, IDC_ARROW}};
  for (const auto& [point, cursor] : edges) {
    Driver.MoveMouse(point);
    EXPECT_EQ(GetCursor(), LoadCursor(cursor)) << point.X << ", " << point.Y;
  }
}

TEST_F(Mouse, LeavingATrackedWindowPostsMouseLeaveOnce) {
  HWND a = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_MOUSEMOVE) {
      TRACKMOUSEEVENT track;
      track.dwFlags = TME_LEAVE;
      track.hwndTrack = h;
      // Each move renews the request, and the leave must still be posted only once, after the
      // pointer has gone.
      TrackMouseEvent(track);
    }
    return std::nullopt;
  });
  TopLevel({200, 0, 300, 100}, WS_POPUP | WS_VISIBLE);
  Driver.MoveMouse({50, 50});
  Driver.MoveMouse({60, 50});
  EXPECT_EQ(Log.Count(a, WM_MOUSELEAVE), 0u);
  // Moving onto the other window posts the leave; the further move there adds none.
  Driver.MoveMouse({250, 50});
  Driver.MoveMouse({260, 50});
  EXPECT_EQ(Log.Count(a, WM_MOUSELEAVE), 1u);
}

TEST_F(Mouse, NonClientTrackingEndsWhenThePointerEntersTheClientArea) {
  HWND w = TopLevel({0, 0, 200, 200});
  Driver.MoveMouse({100, 10});  // the caption
  TRACKMOUSEEVENT track;
  // TME_NONCLIENT tracks the frame: entering the client area at 100, 100 counts as leaving it, and
  // no client leave is posted.
  track.dwFlags = TME_LEAVE | TME_NONCLIENT;
  track.hwndTrack = w;
  TrackMouseEvent(track);
  Driver.MoveMouse({110, 10});
  EXPECT_EQ(Log.Count(w, WM_NCMOUSELEAVE), 0u);
  Driver.MoveMouse({100, 100});
  EXPECT_EQ(Log.Count(w, WM_NCMOUSELEAVE), 1u);
  EXPECT_EQ(Log.Count(w, WM_MOUSELEAVE), 0u);
}

TEST_F(Mouse, TrackingAWindowThePointerIsNotOverReportsTheLeaveAtOnce) {
  HWND a = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  // The pointer is far outside a before tracking starts, so the request posts WM_MOUSELEAVE at
  // once, and Driver.Process delivers it.
  Driver.MoveMouse({500, 500});
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = a;
  EXPECT_TRUE(TrackMouseEvent(track));
  Driver.Process();
  EXPECT_EQ(Log.Count(a, WM_MOUSELEAVE), 1u);
}

TEST_F(Mouse, TheWheelGoesToTheWindowUnderThePointerAndClimbsToTheParent) {
  HWND parent = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  HWND under = Child(parent, {0, 0, 50, 50});
  HWND focus = Child(parent, {100, 100, 150, 150});
  SetFocus(focus);
  Log.Clear();
  // A delta of -120 is one notch and 20, 30 lies over under; the wheel is expected at under, then
  // passed up to parent, and not at the focused child.
  Driver.Wheel({20, 30}, -120);
  ASSERT_EQ(Log.Count(under, WM_MOUSEWHEEL), 1u);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(Log.Of(under, WM_MOUSEWHEEL)[0].WParam), -120);
  // lParam holds the pointer position; with the unframed parent at 0, 0, the screen point 20, 30
  // is the same point in under's client coordinates.
  EXPECT_EQ(Log.Of(under, WM_MOUSEWHEEL)[0].LParam, MAKELPARAM(20, 30));
  EXPECT_EQ(Log.Count(parent, WM_MOUSEWHEEL), 1u);
  EXPECT_EQ(Log.Count(focus, WM_MOUSEWHEEL), 0u);
}

TEST_F(Mouse, TheWheelOverNothingOfOursGoesToTheFocus) {
  HWND parent = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  HWND focus = Child(parent, {0, 0, 50, 50});
  SetFocus(focus);
  Log.Clear();
  // 700, 700 is outside every window, so the focus gets the wheel and passes it up to its parent.
  Driver.Wheel({700, 700}, 120);
  ASSERT_EQ(Log.Count(focus, WM_MOUSEWHEEL), 1u);
  EXPECT_EQ(Log.Count(parent, WM_MOUSEWHEEL), 1u);
}

TEST_F(Mouse, ARightClickAsksForAContextMenuAtTheScreenPoint) {
  HWND parent = TopLevel({100, 100, 300, 300}, WS_POPUP | WS_VISIBLE);
  HWND child = Child(parent, {10, 10, 60, 60});
  Log.Clear();
  // Screen 120, 130 is child point 10, 20, since parent sits at 100, 100 and child at 10, 10
  // inside it.
  Driver.Click({120, 130}, TMouseButton::Right);
  EXPECT_EQ(Log.Numbers(child, {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}),
            (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_CONTEXTMENU}));
  ASSERT_EQ(Log.Count(parent, WM_CONTEXTMENU), 1u);
  // The child's default handling passes WM_CONTEXTMENU on to the parent, with wParam naming the
  // child and lParam the screen point of the click.
  EXPECT_EQ(HWND(Log.Of(parent, WM_CONTEXTMENU)[0].WParam), child);
  EXPECT_EQ(Log.Of(parent, WM_CONTEXTMENU)[0].LParam, MAKELPARAM(120, 130));
}

TEST_F(Mouse, AClickActivatesUnlessTheWindowSaysOtherwise) {
  HWND a = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  HWND eater = TopLevel({200, 0, 300, 100}, WS_POPUP | WS_VISIBLE, [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // With MA_NOACTIVATEANDEAT, clicking this window neither activates it nor delivers the press.
    if (m == WM_MOUSEACTIVATE) return MA_NOACTIVATEANDEAT;
    return std::nullopt;
  });
  SetForegroundWindow(eater);
  Log.Clear();
  // A click on a while eater is in the foreground activates a, and WM_ACTIVATE reports
  // WA_CLICKACTIVE.
  Driver.Click({50, 50});
  EXPECT_EQ(GetActiveWindow(), a);
  ASSERT_EQ(Log.Count(a, WM_ACTIVATE), 1u);
  EXPECT_EQ(LOWORD(Log.Of(a, WM_ACTIVATE)[0].WParam), WA_CLICKACTIVE);
  Log.Clear();
  Driver.Click({250, 50});
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(Log.Count(eater, WM_LBUTTONDOWN), 0u);
  // The press is eaten, but the release still arrives.
  EXPECT_EQ(Log.Count(eater, WM_LBUTTONUP), 1u);
}

TEST_F(Mouse, ButtonStateShowsInKeyStateAndMessageFlags) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_LBUTTONDOWN) {
      // Inside the press handler the key state already reports the button as down, which makes the
      // value negative.
      EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    }
    return std::nullopt;
  });
  Log.Clear();
  Driver.Press({10, 10});
  Driver.MoveMouse({20, 20});
  Driver.Release({20, 20});
  const auto moves = Log.Of(w, WM_MOUSEMOVE);
  const auto ups = Log.Of(w, WM_LBUTTONUP);
  ASSERT_FALSE(moves.empty());
  ASSERT_EQ(ups.size(), 1u);
  // During the drag the moves carry MK_LBUTTON; at the release the flag is gone, and afterwards
  // the key state is no longer negative.
  EXPECT_EQ(moves.back().WParam, WPARAM(MK_LBUTTON));
  EXPECT_EQ(ups[0].WParam, 0u);
  EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
}

}  // namespace
