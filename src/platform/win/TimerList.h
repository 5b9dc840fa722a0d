// TTimerList: the timers of the user-interface thread on the display's
// clock. A timer is due when the clock reaches its due time; taking it
// re-arms it one interval from then, so a slow program gets one WM_TIMER per
// tick it can handle rather than a burst (as on Win32). System timers (caret
// blink, scroll-bar repeat, cursor animation) run a callback inside the core
// instead of producing WM_TIMER.
#pragma once

#include "platform/win/WinStructs.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TTimerList {
public:
  // Intervals below this are raised to it, so a zero interval cannot starve the queue.
  static constexpr UINT MinimumInterval = 10;

  // Sets or replaces the timer (window, id); returns its id.
  UINT_PTR Set(HWND window, UINT_PTR id, UINT interval, uint64_t now, TIMERPROC proc = nullptr);
  bool Kill(HWND window, UINT_PTR id);
  void KillAllOf(HWND window);
  // A new id for a timer without a window.
  UINT_PTR NewThreadTimerId() { return FNextThreadId++; }

  struct TDue {
    HWND Window;
    UINT_PTR Id;
  };
  // The earliest due timer whose window passes `accept`; taken (re-armed) when `take` is set.
  std::optional<TDue> TakeDue(uint64_t now, const std::function<bool(HWND)>& accept, bool take);
  // The procedure the timer was set with (null for none or an unknown timer).
  TIMERPROC ProcOf(HWND window, UINT_PTR id) const;
  // When the next timer falls due, if any.
  std::optional<uint64_t> NextDue() const;

  // System timers: `action` runs whenever the timer is due; Kill* does not touch them.
  using TSystemTimerId = uint32_t;
  TSystemTimerId SetSystem(UINT interval, uint64_t now, std::function<void()> action);
  void ResetSystem(TSystemTimerId id, UINT interval, uint64_t now);
  void KillSystem(TSystemTimerId id);
  // Runs every due system timer once; returns whether any ran.
  bool RunDueSystemTimers(uint64_t now);

private:
  struct TTimer {
    HWND Window = 0;
    UINT_PTR Id = 0;
    UINT Interval = 0;
    uint64_t Due = 0;
    TIMERPROC Proc;
    std::function<void()> SystemAction;  // set for system timers only
  };

  std::vector<TTimer> FTimers;  // in order of creation
  UINT_PTR FNextThreadId = 1;
  TSystemTimerId FNextSystemId = 1;
};
