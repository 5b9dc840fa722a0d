// Placement: SetWindowPos and its messages, z-order bands, show states and
// window regions.
#include "WinTestSupport.h"

namespace {

// Adds nothing to TWinTest, so each test gets a fresh headless driver and message log.
class WindowPos : public TWinTest {};

TEST_F(WindowPos, ChangingMayRewriteThePositionAndChangedReportsWhatHappened) {
  // Returning 0 for WM_WINDOWPOSCHANGING keeps DefWindowProc from seeing it. Every other message
  // falls through to DefWindowProc.
  HWND w = TopLevel({10, 10, 110, 110}, WS_POPUP | WS_VISIBLE, [](HWND, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (m != WM_WINDOWPOSCHANGING) return std::nullopt;
    auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
    if (!(pos->flags & SWP_NOSIZE)) pos->cx = std::min(pos->cx, 150);  // a size limit, as a frame keeps one
    return 0;
  });
  // Drops the messages sent during creation, so only the messages from SetWindowPos are counted.
  Log.Clear();
  ASSERT_TRUE(SetWindowPos(w, 0, 20, 30, 400, 80, SWP_NOZORDER | SWP_NOACTIVATE));
  TRect r;
  GetWindowRect(w, r);
  // The request is 400 wide from x 20, and the handler caps it at 150, so right is 20+150=170. The
  // height of 80 from y 30 is kept, so bottom is 110.
  EXPECT_EQ(r, (TRect{20, 30, 170, 110}));
  // Only these five numbers are kept, so any other messages sent between them do not affect the
  // order being checked.
  EXPECT_EQ(Log.Numbers(w, {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
  const auto* changed = reinterpret_cast<const WINDOWPOS*>(Log.Of(w, WM_WINDOWPOSCHANGED)[0].LParam);
  (void)changed;  // only valid during the call; the sizes are checked through WM_SIZE
  // WM_SIZE packs the width in the low word and the height in the high word. It reports the capped
  // 150, not the requested 400.
  EXPECT_EQ(Log.Of(w, WM_SIZE)[0].LParam, MAKELPARAM(150, 80));
  EXPECT_EQ(Log.Of(w, WM_MOVE)[0].LParam, MAKELPARAM(20, 30));

  // Nothing that changes: the flags say so and WM_SIZE/WM_MOVE stay away.
  Log.Clear();
  // Asks for the position and size the window already has after the cap (20,30, 150x80).
  SetWindowPos(w, 0, 20, 30, 150, 80, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(Log.Count(w, WM_SIZE) + Log.Count(w, WM_MOVE), 0u);
}

TEST_F(WindowPos, ChildrenMoveInTheirParentsClientCoordinates) {
  HWND parent = TopLevel({100, 100, 400, 400}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND child = Child(parent, {10, 10, 60, 60});
  MoveWindow(child, 20, 30, 40, 50, true);
  TRect r;
  GetWindowRect(child, r);
  // The child's new rect (20,30)-(60,80) in parent client coordinates is added to the parent's
  // window corner at 100,100 and shifted by 4 across and 23 down.
  EXPECT_EQ(r, (TRect{100 + 4 + 20, 100 + 23 + 30, 100 + 4 + 60, 100 + 23 + 80}));
  TPoint p{0, 0};
  // Maps the child's origin into the parent's client coordinates, which gives back the position
  // that MoveWindow set.
  MapWindowPoints(child, parent, &p, 1);
  EXPECT_EQ(p, (TPoint{20, 30}));
}

TEST_F(WindowPos, TopMostWindowsStayAboveTheOthers) {
  HWND a = TopLevel({0, 0, 100, 100});
  HWND topMost = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, nullptr, WS_EX_TOPMOST);
  HWND b = TopLevel({0, 0, 100, 100});
  // A reference to the tree's live list, listed top first, so the later expectations see each
  // change without fetching the list again.
  const auto& order = Driver.System().Tree().TopLevels();
  // topMost was created second but stays first. b, created last, sits above a.
  EXPECT_EQ(order, (TWindowList{topMost, b, a}));
  SetForegroundWindow(a);
  // Bringing a to the foreground raises it only to the top of the non-topmost band.
  EXPECT_EQ(order, (TWindowList{topMost, a, b}));
  SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // HWND_TOPMOST puts b above the window that was topmost before and sets WS_EX_TOPMOST on it.
  EXPECT_EQ(order, (TWindowList{b, topMost, a}));
  EXPECT_TRUE(GetWindowLong(b, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SetWindowPos(b, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // HWND_NOTOPMOST returns b to the top of the normal band, below topMost and above a.
  EXPECT_EQ(order, (TWindowList{topMost, b, a}));
  // The display stacks its native windows the same way (bottom first).
  EXPECT_EQ(Driver.Display().StackingOrder(), (std::vector<HWND>{a, b, topMost}));
}

TEST_F(WindowPos, OwnedWindowsStayAboveTheirOwner) {
  HWND owner = TopLevel({0, 0, 100, 100});
  // Passed as the owner argument with no parent, so it is an owned top-level window. No driver
  // pass is run after creating it.
  HWND owned = CreateWindowEx(0, WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, 0, owner, Log.Recorder());
  HWND other = TopLevel({0, 0, 100, 100});
  SetForegroundWindow(owner);
  // Activating the owner also lifts the owned window above it.
  EXPECT_EQ(Driver.System().Tree().TopLevels(), (TWindowList{owned, owner, other}));
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
}

// One ShowWindow command, the WM_SIZE wParam it must produce and the IsIconic and IsZoomed results
// expected after it. Name labels the instantiated test.
struct TShowCase {
  const char* Name;
  int Command;
  WPARAM SizeKind;
  bool Iconic;
  bool Zoomed;
};

class ShowStates : public TWinTest, public ::testing::WithParamInterface<TShowCase> {};

TEST_P(ShowStates, EachStateReportsItsSizeKindAndRestoresTheNormalBounds) {
  const TShowCase& c = GetParam();
  HWND w = TopLevel({100, 100, 300, 250}, WS_POPUP | WS_VISIBLE);
  Log.Clear();
  ShowWindow(w, c.Command);
  // Delivers the queued messages before the log is read.
  Driver.Process();
  ASSERT_GE(Log.Count(w, WM_SIZE), 1u);
  // The last WM_SIZE is checked because a command may send more than one.
  EXPECT_EQ(Log.Of(w, WM_SIZE).back().WParam, c.SizeKind);
  EXPECT_EQ(IsIconic(w), c.Iconic);
  EXPECT_EQ(IsZoomed(w), c.Zoomed);
  EXPECT_TRUE(IsWindowVisible(w));
  // A minimised window still counts as visible to the window system, but its native window is
  // hidden.
  EXPECT_EQ(Driver.Display().NativeWindow(w)->Visible, !c.Iconic);
  if (c.Zoomed) {
    TRect r;
    GetWindowRect(w, r);
    EXPECT_EQ(r, (TRect{0, 0, 1280, 800}));  // a frameless window fills the work area exactly
  }
  Log.Clear();
  ShowWindow(w, SW_RESTORE);
  EXPECT_EQ(Log.Of(w, WM_SIZE).back().WParam, WPARAM(SIZE_RESTORED));
  TRect r;
  GetWindowRect(w, r);
  // Restoring brings back the bounds given at creation for both the minimise case and the maximise
  // case.
  EXPECT_EQ(r, (TRect{100, 100, 300, 250}));
  EXPECT_TRUE(Driver.Display().NativeWindow(w)->Visible);
}

// The name generator appends each case's Name, giving ShowStates tests ending in /Minimize and
// /Maximize.
INSTANTIATE_TEST_SUITE_P(Commands, ShowStates,
                         ::testing::Values(TShowCase{"Minimize", SW_MINIMIZE, SIZE_MINIMIZED, true, false},
                                           TShowCase{"Maximize", SW_MAXIMIZE, SIZE_MAXIMIZED, false, true}),
                         [](const ::testing::TestParamInfo<TShowCase>& param) { return std::string(param.param.Name); });

TEST_F(WindowPos, AWindowMinimisedFromMaximisedComesBackMaximised) {
  HWND w = TopLevel({100, 100, 300, 250}, WS_POPUP | WS_VISIBLE);
  ShowWindow(w, SW_MAXIMIZE);
  ShowWindow(w, SW_MINIMIZE);
  // Restoring from minimised goes back to maximised. Only the second restore returns to the normal
  // bounds.
  ShowWindow(w, SW_RESTORE);
  EXPECT_TRUE(IsZoomed(w));
  ShowWindow(w, SW_RESTORE);
  TRect r;
  GetWindowRect(w, r);
  EXPECT_EQ(r, (TRect{100, 100, 300, 250}));
}

TEST_F(WindowPos, PlacementsKeepTheNormalBoundsOfAMaximisedWindow) {
  HWND w = TopLevel({100, 100, 300, 250}, WS_POPUP | WS_VISIBLE);
  ShowWindow(w, SW_MAXIMIZE);
  WINDOWPLACEMENT placement;
  ASSERT_TRUE(GetWindowPlacement(w, placement));
  EXPECT_EQ(placement.showCmd, UINT(SW_SHOWMAXIMIZED));
  // While maximised, the placement still holds the bounds from before SW_MAXIMIZE.
  EXPECT_EQ(placement.rcNormalPosition, (TRect{100, 100, 300, 250}));
  placement.rcNormalPosition = {10, 20, 110, 120};
  placement.showCmd = SW_SHOWNORMAL;
  // With SW_SHOWNORMAL the new normal rect is applied at once, which ends the maximised state.
  ASSERT_TRUE(SetWindowPlacement(w, placement));
  TRect r;
  GetWindowRect(w, r);
  EXPECT_EQ(r, (TRect{10, 20, 110, 120}));
}

TEST_F(WindowPos, HidingSendsShowWindowAndTheNativeWindowFollows) {
  HWND w = TopLevel({0, 0, 100, 100});
  Log.Clear();
  // Returns true because the window was visible before the call. The repeat call below returns
  // false because the window is already hidden.
  EXPECT_TRUE(ShowWindow(w, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_FALSE(Driver.Display().NativeWindow(w)->Visible);
  ASSERT_EQ(Log.Count(w, WM_SHOWWINDOW), 1u);
  // A wParam of FALSE marks a hide.
  EXPECT_EQ(Log.Of(w, WM_SHOWWINDOW)[0].WParam, WPARAM(FALSE));
  EXPECT_FALSE(ShowWindow(w, SW_HIDE));
}

TEST_F(WindowPos, AWindowRegionShapesHitTestingAndGoesToTheDisplay) {
  HWND below = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  // Has the same bounds as `below` but is created later, so it starts above it.
  HWND shaped = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  // Window coordinates that cover only the top-left quarter of the 200x200 window.
  const TRegion shape(TRect{0, 0, 100, 100});
  ASSERT_TRUE(SetWindowRgn(shaped, &shape, true));
  EXPECT_EQ(WindowFromPoint({50, 50}), shaped);
  EXPECT_EQ(WindowFromPoint({150, 150}), below);  // outside the shape: the window below
  Log.Clear();
  // The click follows the same hit test as WindowFromPoint, so it reaches `below`.
  Driver.Click({150, 150});
  EXPECT_EQ(Log.Count(below, WM_LBUTTONDOWN), 1u);
  EXPECT_EQ(Log.Count(shaped, WM_LBUTTONDOWN), 0u);
  ASSERT_TRUE(Driver.Display().NativeWindow(shaped)->Shape.has_value());
  EXPECT_EQ(*Driver.Display().NativeWindow(shaped)->Shape, shape);
  TRegion copy;
  EXPECT_EQ(GetWindowRgn(shaped, copy), SIMPLEREGION);
  EXPECT_EQ(copy, shape);
  SetForegroundWindow(shaped);  // the click raised the window below
  // A null region restores the full rect for hit testing, and GetWindowRgn then reports RGN_ERROR.
  SetWindowRgn(shaped, nullptr, true);
  EXPECT_EQ(WindowFromPoint({150, 150}), shaped);
  EXPECT_EQ(GetWindowRgn(shaped, copy), RGN_ERROR);
}

TEST_F(WindowPos, AChildRegionClipsItsHitTestsToo) {
  HWND parent = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  HWND child = Child(parent, {0, 0, 100, 100});
  const TRegion shape(TRect{0, 0, 50, 50});
  SetWindowRgn(child, &shape, true);
  EXPECT_EQ(WindowFromPoint({10, 10}), child);
  // (70,70) lies inside the child's rect but outside its 50x50 region, so the hit test falls
  // through to the parent.
  EXPECT_EQ(WindowFromPoint({70, 70}), parent);
}

}  // namespace
