// Keyboard focus and activation: the order of their messages, the program
// gaining and losing activation, and what happens to both when windows are
// disabled, hidden or destroyed.
#include "WinTestSupport.h"

namespace {

// The messages whose relative order the tests compare; Log.Sequence keeps only these, so unrelated
// traffic does not upset the expected lists.
const std::set<UINT> kActivation = {WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS, WM_SETFOCUS};

class Focus : public TWinTest {};

// The old window is deactivated before the new one is activated, and only then does the focus
// move; WM_KILLFOCUS goes to inA, which held the focus, not to its top-level a.
TEST_F(Focus, SwitchingWindowsDeactivatesFirstThenActivatesThenMovesTheFocus) {
  HWND a = TopLevel({0, 0, 100, 100});
  HWND inA = Child(a, {0, 0, 10, 10});
  HWND b = TopLevel({200, 0, 300, 100});
  SetFocus(inA);
  ASSERT_EQ(GetActiveWindow(), a);
  Log.Clear();
  SetForegroundWindow(b);
  const std::vector<std::pair<HWND, UINT>> expected = {{a, WM_NCACTIVATE}, {a, WM_ACTIVATE},  {b, WM_NCACTIVATE},
                                                       {b, WM_ACTIVATE},   {inA, WM_KILLFOCUS}, {b, WM_SETFOCUS}};
  EXPECT_EQ(Log.Sequence(kActivation), expected);
  EXPECT_EQ(Log.Of(a, WM_NCACTIVATE)[0].WParam, WPARAM(FALSE));
  EXPECT_EQ(Log.Of(a, WM_ACTIVATE)[0].WParam, WPARAM(WA_INACTIVE));
  // WM_ACTIVATE's lParam names the other window on both sides, and WM_SETFOCUS's wParam names the
  // window that had the focus.
  EXPECT_EQ(HWND(Log.Of(a, WM_ACTIVATE)[0].LParam), b);
  EXPECT_EQ(Log.Of(b, WM_ACTIVATE)[0].WParam, WPARAM(WA_ACTIVE));
  EXPECT_EQ(HWND(Log.Of(b, WM_ACTIVATE)[0].LParam), a);
  EXPECT_EQ(HWND(Log.Of(b, WM_SETFOCUS)[0].WParam), inA);
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(Driver.Display().ActiveNativeWindow(), b);
}

// Showing a while the program is inactive first sends WM_ACTIVATEAPP to every top-level window,
// even the hidden b, and only then activates a and gives it the focus.
TEST_F(Focus, TheProgramGainingAndLosingActivationTellsEveryTopLevelWindow) {
  HWND a = TopLevel({0, 0, 100, 100}, WS_POPUP);
  HWND b = TopLevel({0, 0, 100, 100}, WS_POPUP);
  Log.Clear();
  ShowWindow(a, SW_SHOW);
  std::vector<std::pair<HWND, UINT>> expected = {{a, WM_ACTIVATEAPP}, {b, WM_ACTIVATEAPP}, {a, WM_NCACTIVATE},
                                                 {a, WM_ACTIVATE},    {a, WM_SETFOCUS}};
  EXPECT_EQ(Log.Sequence(kActivation), expected);
  EXPECT_EQ(Log.Of(b, WM_ACTIVATEAPP)[0].WParam, WPARAM(TRUE));

  // Another program takes over.
  Log.Clear();
  // Losing activation runs in reverse: a is deactivated, every top-level hears WM_ACTIVATEAPP with
  // FALSE, and the focus is taken last, leaving no active or focus window.
  Driver.Display().InjectActivation(a, false);
  Driver.Process();
  expected = {{a, WM_NCACTIVATE}, {a, WM_ACTIVATE}, {a, WM_ACTIVATEAPP}, {b, WM_ACTIVATEAPP}, {a, WM_KILLFOCUS}};
  EXPECT_EQ(Log.Sequence(kActivation), expected);
  EXPECT_EQ(Log.Of(b, WM_ACTIVATEAPP)[0].WParam, WPARAM(FALSE));
  EXPECT_EQ(GetActiveWindow(), 0u);
  EXPECT_EQ(GetFocus(), 0u);

  // The user clicks the native window again.
  Driver.Display().InjectActivation(a, true);
  Driver.Process();
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a);
}

// The handler reads GetFocus inside WM_KILLFOCUS to show the old window still owns the focus while
// told it is losing it.
TEST_F(Focus, KillFocusArrivesWhileTheOldWindowStillHoldsTheFocus) {
  HWND parent = TopLevel({0, 0, 100, 100});
  HWND seen = 0;
  HWND first = Child(parent, {0, 0, 10, 10}, WS_CHILD | WS_VISIBLE, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_KILLFOCUS) seen = GetFocus();
    return std::nullopt;
  });
  HWND second = Child(parent, {20, 0, 30, 10});
  SetFocus(first);
  Log.Clear();
  // SetFocus returns the previous focus window; setting the same window again returns it and sends
  // nothing, so WM_SETFOCUS stays at one.
  EXPECT_EQ(SetFocus(second), first);
  EXPECT_EQ(seen, first);
  EXPECT_EQ(HWND(Log.Of(first, WM_KILLFOCUS)[0].WParam), second);
  EXPECT_EQ(HWND(Log.Of(second, WM_SETFOCUS)[0].WParam), first);
  EXPECT_EQ(SetFocus(second), second);  // no change, no messages
  EXPECT_EQ(Log.Count(second, WM_SETFOCUS), 1u);
}

// b, created last, is active; focusing a child of a must activate a before that child can take the
// focus.
TEST_F(Focus, FocusingAWindowOfAnInactiveTopLevelActivatesItFirst) {
  HWND a = TopLevel({0, 0, 100, 100});
  HWND inA = Child(a, {0, 0, 10, 10});
  HWND b = TopLevel({0, 0, 100, 100});
  ASSERT_EQ(GetActiveWindow(), b);
  SetFocus(inA);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), inA);
}

// EnableWindow returns whether the window was disabled before: false when disabling the enabled a,
// true when enabling it again. The focused child of a disabled top-level loses the focus.
TEST_F(Focus, DisablingTheFocusWindowTakesTheFocusAway) {
  HWND a = TopLevel({0, 0, 100, 100});
  HWND child = Child(a, {0, 0, 10, 10});
  SetFocus(child);
  EXPECT_FALSE(EnableWindow(a, false));
  EXPECT_EQ(GetFocus(), 0u);
  EXPECT_FALSE(IsWindowEnabled(a));
  EXPECT_EQ(Log.Of(a, WM_ENABLE).back().WParam, WPARAM(FALSE));
  EXPECT_TRUE(EnableWindow(a, true));
}

// other is activated before owned so that, when owned is hidden or destroyed, activation going to
// owner rather than to the previously active window shows the owner is chosen.
TEST_F(Focus, HidingOrDestroyingTheActiveWindowActivatesItsOwner) {
  HWND other = TopLevel({0, 0, 100, 100});
  HWND owner = TopLevel({0, 0, 100, 100});
  HWND owned = CreateWindowEx(0, WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}, 0, owner, Log.Recorder());
  SetForegroundWindow(other);
  SetForegroundWindow(owned);
  ShowWindow(owned, SW_HIDE);
  EXPECT_EQ(GetActiveWindow(), owner);
  ShowWindow(owned, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), owned);
  DestroyWindow(owned);
  EXPECT_EQ(GetActiveWindow(), owner);
}

// The focus is taken from a dying window before WM_DESTROY, so its handler never runs destruction
// while still holding the focus.
TEST_F(Focus, ADestroyedFocusWindowLosesTheFocusBeforeItsDestroyMessage) {
  HWND a = TopLevel({0, 0, 100, 100});
  HWND child = Child(a, {0, 0, 10, 10});
  SetFocus(child);
  Log.Clear();
  DestroyWindow(child);
  EXPECT_EQ(Log.Numbers(child, {WM_KILLFOCUS, WM_DESTROY}), (std::vector<UINT>{WM_KILLFOCUS, WM_DESTROY}));
  EXPECT_EQ(GetFocus(), 0u);
}

// Minimising the active b hands activation to a, the other top-level window.
TEST_F(Focus, MinimisingTheActiveWindowActivatesTheNextOne) {
  HWND a = TopLevel({0, 0, 100, 100});
  HWND b = TopLevel({0, 0, 100, 100});
  ShowWindow(b, SW_MINIMIZE);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_TRUE(IsIconic(b));
}

}  // namespace
