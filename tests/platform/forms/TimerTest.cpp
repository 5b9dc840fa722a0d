// TTimer over the window system's timers on the headless clock.
#include "FormsFixture.h"

#include "platform/forms/Timer.h"

// The first tick comes at 100 ms, not 99, and each further 100 ms adds one. Disabling the timer
// stops the ticks, and so does an interval of 0 even while enabled. A negative interval throws.
TEST_F(FormsTest, TimersTickEveryIntervalWhileEnabled) {
  TTimer timer(nullptr);
  timer.SetInterval(100);
  int ticks = 0;
  timer.OnTimer = TNotifyEvent([&](TObject*) { ++ticks; });
  Driver.AdvanceClock(99);
  EXPECT_EQ(ticks, 0);
  Driver.AdvanceClock(1);
  EXPECT_EQ(ticks, 1);
  Driver.AdvanceClock(100);
  Driver.AdvanceClock(100);
  EXPECT_EQ(ticks, 3);

  timer.SetEnabled(false);
  Driver.AdvanceClock(500);
  EXPECT_EQ(ticks, 3);
  timer.SetEnabled(true);
  timer.SetInterval(0);  // no interval, no ticks
  Driver.AdvanceClock(500);
  EXPECT_EQ(ticks, 3);
  EXPECT_THROW(timer.SetInterval(-1), Exception);
}

// An exception thrown from OnTimer goes to the fixture's Errors list, and the next tick still
// runs.
TEST_F(FormsTest, ATimerErrorIsShownAndTheTimerGoesOn) {
  TTimer timer(nullptr);
  timer.SetInterval(10);
  timer.OnTimer = TNotifyEvent([](TObject*) { throw Exception("tick failed"); });
  Driver.AdvanceClock(10);
  Driver.AdvanceClock(10);
  EXPECT_EQ(Errors, (std::vector<std::string>{"tick failed", "tick failed"}));
}
