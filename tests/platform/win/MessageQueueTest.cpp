// Message delivery: sending, posting, nesting, the order of the queue, quitting,
// filters, window procedures and destruction.
#include "WinTestSupport.h"

#include <stdexcept>

namespace {

// Checks message delivery through what can be observed from outside. Each test builds windows with
// TopLevel, Child or CreateWindowEx, drives them with SendMessage, PostMessage and Driver.Process,
// and then reads back either the shared Log or a trace vector that its handlers fill. A handler
// lambda returns std::nullopt to fall through to the default handling, or a value to answer the
// message itself. Log.Clear after setup keeps creation traffic out of the counts being compared.
// WM_TEST and the offsets above it are private message numbers from the user range that tag the
// order of delivery.
constexpr UINT WM_TEST = WM_USER + 100;

class MessageQueue : public TWinTest {};

TEST_F(MessageQueue, SendRunsAtOnceAndPostWaitsForTheLoop) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP, [](HWND, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    // Answers with twice wParam, so a send of 21 yields 42; every other message falls through to
    // the default handling.
    if (m == WM_TEST + 2) return LRESULT(wp * 2);
    return std::nullopt;
  });
  Log.Clear();
  EXPECT_TRUE(PostMessage(w, WM_TEST + 1, 0, 0));
  EXPECT_EQ(SendMessage(w, WM_TEST + 2, 21, 0), 42);
  // Before Driver.Process runs, the posted WM_TEST + 1 is still queued, so only the sent message
  // has been logged.
  EXPECT_EQ(Log.Numbers(w, {WM_TEST + 1, WM_TEST + 2}), (std::vector<UINT>{WM_TEST + 2}));
  Driver.Process();
  // Once the loop has run, the posted message is logged after the sent one, even though it was
  // posted first.
  EXPECT_EQ(Log.Numbers(w, {WM_TEST + 1, WM_TEST + 2}), (std::vector<UINT>{WM_TEST + 2, WM_TEST + 1}));
}

TEST_F(MessageQueue, PostedMessagesKeepTheirOrderAndSendsNestInsideAHandler) {
  HWND second = 0;
  std::vector<std::string> trace;
  HWND first = TopLevel({0, 0, 100, 100}, WS_POPUP, [&](HWND, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_TEST + 1) {
      trace.push_back("first begins");
      // SendMessage blocks inside this handler until second's procedure returns, and second sends
      // back into first, so the nested message is traced before this line completes.
      trace.push_back("second answered " + std::to_string(SendMessage(second, WM_TEST + 10, 0, 0)));
      trace.push_back("first ends");
    }
    if (m == WM_TEST + 11) trace.push_back("first nested " + std::to_string(wp));
    if (m == WM_TEST + 2) trace.push_back("second post");
    return std::nullopt;
  });
  second = TopLevel({0, 0, 10, 10}, WS_POPUP, [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_TEST + 10) {
      // Re-enters first while first is still inside its WM_TEST + 1 handler; the wParam of 7 shows
      // up in the trace as "first nested 7".
      SendMessage(first, WM_TEST + 11, 7, 0);
      return 99;
    }
    return std::nullopt;
  });
  PostMessage(first, WM_TEST + 1, 0, 0);
  // Posted right after WM_TEST + 1, but expected only after that handler has fully returned, so a
  // queued post does not break into a handler that is running.
  PostMessage(first, WM_TEST + 2, 0, 0);
  Driver.Process();
  EXPECT_EQ(trace, (std::vector<std::string>{"first begins", "first nested 7", "second answered 99", "first ends",
                                             "second post"}));
}

TEST_F(MessageQueue, AHandlerMayProcessPendingMessagesItself) {
  std::vector<UINT> trace;
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Ignores everything outside WM_TEST to WM_TEST + 9, so messages from the default window
    // machinery stay out of the trace.
    if (m < WM_TEST || m > WM_TEST + 9) return std::nullopt;
    trace.push_back(m);
    if (m == WM_TEST + 1) {
      PostMessage(h, WM_TEST + 3, 0, 0);
      // Drains the queue from inside the handler: WM_TEST + 2, already queued, and then WM_TEST +
      // 3, just posted, are both handled before this handler records its own end, which gives the
      // expected order 1, 2, 3, 9.
      ProcessMessages();
      trace.push_back(WM_TEST + 9);  // the handler's own end
    }
    return 0;
  });
  PostMessage(w, WM_TEST + 1, 0, 0);
  PostMessage(w, WM_TEST + 2, 0, 0);
  Driver.Process();
  EXPECT_EQ(trace, (std::vector<UINT>{WM_TEST + 1, WM_TEST + 2, WM_TEST + 3, WM_TEST + 9}));
}

TEST_F(MessageQueue, InputComesAfterPostedMessagesAndPaintAndTimersOnlyWhenNothingElseWaits) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  SetFocus(w);
  // A 10 ms timer, made due by advancing the display clock by 10, so WM_TIMER is ready within the
  // same Process call.
  SetTimer(w, 1, 10, nullptr);
  Driver.Display().AdvanceClock(10);
  InvalidateRect(w, nullptr, true);
  // The timer, the invalidation and this key are all pending before the two posts, yet the
  // expected order is posts first, then input, then paint, then the timer.
  Driver.Display().InjectKey('A', true, ssNone);
  PostMessage(w, WM_TEST + 1, 0, 0);
  PostMessage(w, WM_TEST + 2, 0, 0);
  Log.Clear();
  Driver.Process();
  EXPECT_EQ(Log.Numbers(w, {WM_TEST + 1, WM_TEST + 2, WM_KEYDOWN, WM_PAINT, WM_TIMER}),
            (std::vector<UINT>{WM_TEST + 1, WM_TEST + 2, WM_KEYDOWN, WM_PAINT, WM_TIMER}));
}

TEST_F(MessageQueue, QuitStaysQueuedForTheMainLoop) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP);
  PostMessage(w, WM_TEST, 0, 0);
  // Quit with exit code 3 is queued behind WM_TEST; Driver.Process delivers WM_TEST but leaves the
  // quit for GetMessage.
  PostQuitMessage(3);
  Driver.Process();
  EXPECT_EQ(Log.Count(w, WM_TEST), 1u);
  MSG msg;
  // GetMessage returns false for WM_QUIT and still fills msg, with the exit code 3 in wParam; the
  // test expects this call to consume the quit, so the PeekMessage after it finds nothing.
  EXPECT_FALSE(GetMessage(msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, PeekMessageFiltersByWindowFamilyAndRangeAndCanLeaveTheMessage) {
  HWND parent = TopLevel({0, 0, 100, 100}, WS_POPUP);
  HWND child = Child(parent, {0, 0, 10, 10});
  HWND other = TopLevel({0, 0, 100, 100}, WS_POPUP);
  PostMessage(other, WM_TEST + 1, 0, 0);
  PostMessage(child, WM_TEST + 2, 0, 0);
  PostMessage(parent, WM_TEST + 3, 0, 0);

  MSG msg;
  // Filtered by parent and left in the queue: other's message was posted first but is skipped, so
  // child's message is the first match.
  ASSERT_TRUE(PeekMessage(msg, parent, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, child);  // a child's message belongs to its parent's family
  // The range WM_TEST + 3 to WM_TEST + 3 passes over child's message, which is still queued, and
  // removes parent's.
  ASSERT_TRUE(PeekMessage(msg, parent, WM_TEST + 3, WM_TEST + 3, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_TEST + 3);
  // With no filter, the rest comes out in posting order: other's message, then child's.
  ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_TEST + 1);
  ASSERT_TRUE(PeekMessage(msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_TEST + 2);
}

TEST_F(MessageQueue, EveryCallGivenAStaleHandleFailsSoftly) {
  // Destroyed at once, so every call below gets a handle that no longer names a window.
  HWND w = TopLevel({0, 0, 100, 100});
  ASSERT_TRUE(DestroyWindow(w));
  TRect r;
  TPoint p;
  SCROLLINFO info;
  PAINTSTRUCT paint;
  // Each call reports the failure through its usual return value (false, 0, nullptr or an empty
  // string); a throw would fail the test.
  EXPECT_FALSE(IsWindow(w));
  EXPECT_FALSE(DestroyWindow(w));
  EXPECT_EQ(SendMessage(w, WM_TEST, 0, 0), 0);
  EXPECT_FALSE(PostMessage(w, WM_TEST, 0, 0));
  EXPECT_FALSE(SetWindowPos(w, 0, 1, 1, 1, 1, 0));
  EXPECT_FALSE(ShowWindow(w, SW_SHOW));
  EXPECT_FALSE(GetWindowRect(w, r));
  EXPECT_FALSE(ClientToScreen(w, p));
  EXPECT_FALSE(InvalidateRect(w, nullptr, true));
  EXPECT_EQ(SetTimer(w, 1, 10), 0u);
  EXPECT_EQ(GetDC(w), nullptr);
  EXPECT_EQ(BeginPaint(w, paint), nullptr);
  EXPECT_EQ(SetFocus(w), 0u);
  EXPECT_EQ(SetCapture(w), 0u);
  EXPECT_FALSE(GetScrollInfo(w, SB_VERT, info));
  EXPECT_EQ(GetWindowLong(w, GWL_STYLE), 0);
  EXPECT_EQ(GetWindowText(w), u"");
  EXPECT_FALSE(CreateCaret(w, 1, 10));
  EXPECT_EQ(CreateWindowEx(0, WS_CHILD, {0, 0, 1, 1}, w, 0, nullptr), 0u);
}

TEST_F(MessageQueue, DestroyingAFamilySendsDestroyParentsFirstAndNcDestroyChildrenFirst) {
  HWND parent = TopLevel({0, 0, 100, 100});
  HWND child = Child(parent, {0, 0, 50, 50});
  HWND grandchild = Child(child, {0, 0, 10, 10});
  // Created with parent in the fifth argument and 0 in the fourth; the expected sequence destroys
  // this popup completely before the parent's own WM_DESTROY.
  HWND owned = CreateWindowEx(0, WS_POPUP, {0, 0, 10, 10}, 0, parent, Log.Recorder());
  PostMessage(child, WM_TEST, 0, 0);
  Log.Clear();
  ASSERT_TRUE(DestroyWindow(parent));
  const auto sequence = Log.Sequence({WM_DESTROY, WM_NCDESTROY});
  // Owned windows go first and completely; then WM_DESTROY runs down the tree as parent, child,
  // grandchild, and WM_NCDESTROY climbs back up as grandchild, child, parent.
  const std::vector<std::pair<HWND, UINT>> expected = {
      {owned, WM_DESTROY},      {owned, WM_NCDESTROY},      {parent, WM_DESTROY},   {child, WM_DESTROY},
      {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
  EXPECT_EQ(sequence, expected);
  for (HWND h : {parent, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
  Driver.Process();
  // The WM_TEST posted to child before the destruction is never delivered.
  EXPECT_EQ(Log.Count(child, WM_TEST), 0u);  // messages of a dead window are dropped
}

TEST_F(MessageQueue, AChildMadeDuringDestructionGoesWithItsParent) {
  HWND late = 0;
  HWND parent = TopLevel({0, 0, 100, 100}, WS_POPUP, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Creates a child while parent's WM_DESTROY is running; the test expects this late child to be
    // destroyed along with parent and to get its own WM_DESTROY and WM_NCDESTROY.
    if (m == WM_DESTROY) late = CreateWindowEx(0, WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, h, 0, Log.Recorder());
    return std::nullopt;
  });
  ASSERT_TRUE(DestroyWindow(parent));
  ASSERT_NE(late, 0u);
  EXPECT_FALSE(IsWindow(late));
  EXPECT_EQ(Log.Numbers(late, {WM_DESTROY, WM_NCDESTROY}), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(MessageQueue, AWindowMayDestroyItselfInsideItsOwnHandler) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Destroys the window in the middle of handling the press, so the release of the same click
    // has no window left to go to.
    if (m == WM_LBUTTONDOWN) DestroyWindow(h);
    return std::nullopt;
  });
  Driver.Click({50, 50});
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(Log.Count(w, WM_LBUTTONUP), 0u);
}

TEST_F(MessageQueue, ReplacedProceduresChainAndMayRemoveThemselvesWhileRunning) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP, [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_TEST) return 1;
    return std::nullopt;
  });
  std::vector<std::string> trace;
  WNDPROC original = GetWindowProc(w);
  WNDPROC subclass = MakeWndProc([&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    // Messages other than WM_TEST go straight to the saved procedure, so creation and default
    // handling keep working under the subclass.
    if (m != WM_TEST) return CallWindowProc(original, h, m, wp, lp);
    trace.push_back("subclass");
    // Taking itself off while it runs must not pull the procedure out from under it.
    if (GetWindowProc(h) == subclass) SetWindowProc(h, original);
    // Still runs after the subclass has taken itself off; the original answers 1 and the subclass
    // adds 10, so the first send returns 11.
    const LRESULT previous = CallWindowProc(original, h, m, wp, lp);
    trace.push_back("subclass after " + std::to_string(previous));
    return previous + 10;
  });
  EXPECT_EQ(SetWindowProc(w, subclass), original);
  // The second send reaches the original directly and returns 1, and the trace shows that the
  // subclass ran only once.
  EXPECT_EQ(SendMessage(w, WM_TEST, 0, 0), 11);
  EXPECT_EQ(GetWindowProc(w), original);
  EXPECT_EQ(SendMessage(w, WM_TEST, 0, 0), 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"subclass", "subclass after 1"}));
}

TEST_F(MessageQueue, CreationCanBeRefusedAndAFailingCreateLeavesNoWindow) {
  HWND refused = CreateWindowEx(0, WS_POPUP, {0, 0, 10, 10}, 0, 0,
                                [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                                  // Returning -1 from WM_CREATE refuses the creation, and
                                  // CreateWindowEx then returns 0.
                                  return m == WM_CREATE ? -1 : DefWindowProc(h, m, w, l);
                                });
  EXPECT_EQ(refused, 0u);
  HWND created = 0;
  // An exception thrown from WM_CREATE propagates out of CreateWindowEx; the handle captured
  // before the throw must no longer be a window, and no top-level window may remain in the tree.
  EXPECT_THROW(CreateWindowEx(0, WS_POPUP, {0, 0, 10, 10}, 0, 0,
                              [&](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                                created = h;
                                if (m == WM_CREATE) throw std::runtime_error("no");
                                return DefWindowProc(h, m, w, l);
                              }),
               std::runtime_error);
  EXPECT_NE(created, 0u);
  EXPECT_FALSE(IsWindow(created));
  EXPECT_TRUE(Driver.System().Tree().TopLevels().empty());
}

TEST_F(MessageQueue, CreationSendsNcCreateNcCalcSizeCreateSizeAndMoveInOrder) {
  HWND w = TopLevel({10, 20, 110, 120}, WS_POPUP);
  EXPECT_EQ(Log.Numbers(w, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}),
            (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
  // The window rect {10, 20, 110, 120} with WS_POPUP has no frame, so WM_SIZE carries 100 x 100
  // and WM_MOVE carries the client origin 10, 20.
  EXPECT_EQ(Log.Of(w, WM_SIZE)[0].LParam, MAKELPARAM(100, 100));
  EXPECT_EQ(Log.Of(w, WM_MOVE)[0].LParam, MAKELPARAM(10, 20));
}

}  // namespace
