// Timers on the display's clock: intervals, several timers, killing one from
// its own handler, timer procedures and waiting.
#include "WinTestSupport.h"

namespace {

class Timers : public TWinTest {};

TEST_F(Timers, ATimerFiresOncePerIntervalOnTheControlledClock) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP);
  // SetTimer returns the id it was given.
  ASSERT_EQ(SetTimer(w, 7, 100), 7u);
  Driver.AdvanceClock(99);
  EXPECT_EQ(Log.Count(w, WM_TIMER), 0u);
  Driver.AdvanceClock(1);
  ASSERT_EQ(Log.Count(w, WM_TIMER), 1u);
  EXPECT_EQ(Log.Of(w, WM_TIMER)[0].WParam, 7u);
  Driver.AdvanceClock(250);
  // Ticks fall at 100, 200 and 300, so 350 in total gives three.
  EXPECT_EQ(Log.Count(w, WM_TIMER), 3u);
}

TEST_F(Timers, SeveralTimersInterleaveByDueTime) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP);
  SetTimer(w, 1, 30);
  SetTimer(w, 2, 50);
  Driver.AdvanceClock(100);
  std::vector<WPARAM> ids;
  for (const TLoggedMessage& m : Log.Of(w, WM_TIMER)) ids.push_back(m.WParam);
  EXPECT_EQ(ids, (std::vector<WPARAM>{1, 2, 1, 1, 2}));  // at 30, 50, 60, 90, 100
}

TEST_F(Timers, AMissedTickIsNotMadeUpInABurst) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP);
  SetTimer(w, 1, 10);
  // The display clock jumps 1000 without the driver processing it, as if the program were busy.
  Driver.Display().AdvanceClock(1000);  // the program was busy
  Driver.Process();
  // One pass delivers a single WM_TIMER, however many intervals have passed.
  EXPECT_EQ(Log.Count(w, WM_TIMER), 1u);
}

TEST_F(Timers, AHandlerMayKillItsOwnTimer) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP, [](HWND h, UINT m, WPARAM id, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_TIMER && id == 1) KillTimer(h, 1);
    return std::nullopt;
  });
  SetTimer(w, 1, 10);
  SetTimer(w, 2, 10);
  Driver.AdvanceClock(55);
  std::vector<WPARAM> ids;
  for (const TLoggedMessage& m : Log.Of(w, WM_TIMER)) ids.push_back(m.WParam);
  // Timer 1 fires once at 10 before timer 2, then kills itself. Timer 2 fires at 10, 20, 30, 40
  // and 50.
  EXPECT_EQ(ids, (std::vector<WPARAM>{1, 2, 2, 2, 2, 2}));
  EXPECT_FALSE(KillTimer(w, 1));
  EXPECT_TRUE(KillTimer(w, 2));
}

TEST_F(Timers, SettingAnExistingTimerAgainRestartsIt) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP);
  SetTimer(w, 1, 100);
  Driver.AdvanceClock(80);
  // Setting the same id again at 80 restarts the interval, so the next tick is due at 180 rather
  // than 100.
  SetTimer(w, 1, 100);
  Driver.AdvanceClock(80);
  EXPECT_EQ(Log.Count(w, WM_TIMER), 0u);
  Driver.AdvanceClock(20);
  EXPECT_EQ(Log.Count(w, WM_TIMER), 1u);
}

TEST_F(Timers, TimerProceduresRunInsteadOfTheWindowAndThreadTimersGetTheirOwnIds) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP);
  int windowTicks = 0;
  int threadTicks = 0;
  // With a procedure set, the tick calls it with the window, WM_TIMER and the id. No WM_TIMER
  // reaches the window.
  SetTimer(w, 3, 10, [&](HWND h, UINT m, UINT_PTR id, DWORD) {
    EXPECT_EQ(h, w);
    EXPECT_EQ(m, WM_TIMER);
    EXPECT_EQ(id, 3u);
    ++windowTicks;
  });
  // A null window makes a thread timer. SetTimer chooses its id, and the two ids differ.
  const UINT_PTR first = SetTimer(0, 0, 10, [&](HWND, UINT, UINT_PTR, DWORD) { ++threadTicks; });
  // A 1000 interval cannot fire within the 30 the clock advances.
  const UINT_PTR second = SetTimer(0, 0, 1000, nullptr);
  EXPECT_NE(first, second);
  Driver.AdvanceClock(30);
  EXPECT_EQ(windowTicks, 3);
  EXPECT_EQ(threadTicks, 3);
  EXPECT_EQ(Log.Count(w, WM_TIMER), 0u);
}

TEST_F(Timers, DestroyingAWindowKillsItsTimers) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP);
  SetTimer(w, 1, 10);
  DestroyWindow(w);
  // No timer is left scheduled once the window is destroyed.
  EXPECT_FALSE(Driver.System().NextTimerDue().has_value());
}

TEST_F(Timers, WaitingForAMessageLetsTheClockRunToTheNextTimer) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP);
  SetTimer(w, 1, 250);
  const uint64_t start = Driver.Display().TickCount();
  MSG msg;
  ASSERT_TRUE(GetMessage(msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_TIMER);
  // With nothing queued, GetMessage advances the display clock exactly to the 250 due time.
  EXPECT_EQ(Driver.Display().TickCount(), start + 250);
}

TEST_F(Timers, WaitingWithNothingThatCouldEverArriveIsAnErrorNotAHang) {
  TopLevel({0, 0, 100, 100}, WS_POPUP);
  MSG msg;
  // With no timer and nothing pending, GetMessage throws runtime_error instead of blocking.
  EXPECT_THROW(GetMessage(msg, 0, 0, 0), std::runtime_error);
}

}  // namespace
