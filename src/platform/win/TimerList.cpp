/*
 * Keeps window, thread and system timers in one vector in creation order, and tells them apart by
 * whether SystemAction is set. Windowed and thread timers are keyed by (window, id) and reported
 * through TakeDue. System timers are keyed by their own counter and run their callback in
 * RunDueSystemTimers. Every path that sets or re-arms a timer computes its due time as now plus an
 * interval, raised to at least MinimumInterval.
 */
#include "platform/win/TimerList.h"

#include <algorithm>

// If a non-system timer with the same window and id already exists, it is updated in place, so no
// duplicate key is ever stored. Otherwise a new entry is appended.
UINT_PTR TTimerList::Set(HWND window, UINT_PTR id, UINT interval, uint64_t now, TIMERPROC proc) {
  // For example, an interval of 0 becomes 10, so the timer falls due at now + 10.
  interval = std::max(interval, MinimumInterval);
  for (TTimer& t : FTimers) {
    if (!t.SystemAction && t.Window == window && t.Id == id) {
      t.Interval = interval;
      t.Due = now + interval;
      t.Proc = std::move(proc);
      return id;
    }
  }
  FTimers.push_back({window, id, interval, now + interval, std::move(proc), nullptr});
  return id;
}

bool TTimerList::Kill(HWND window, UINT_PTR id) {
  auto it = std::find_if(FTimers.begin(), FTimers.end(),
                         [&](const TTimer& t) { return !t.SystemAction && t.Window == window && t.Id == id; });
  if (it == FTimers.end()) return false;
  FTimers.erase(it);
  return true;
}

void TTimerList::KillAllOf(HWND window) {
  std::erase_if(FTimers, [window](const TTimer& t) { return !t.SystemAction && t.Window == window; });
}

// Scans for the non-system timer with the smallest due time that is at or before now and whose
// window `accept` approves. Because the comparison is strict, a tie goes to the timer created
// first. With take false, this only peeks and changes nothing.
std::optional<TTimerList::TDue> TTimerList::TakeDue(uint64_t now, const std::function<bool(HWND)>& accept, bool take) {
  TTimer* earliest = nullptr;
  for (TTimer& t : FTimers) {
    if (t.SystemAction || t.Due > now || !accept(t.Window)) continue;
    if (earliest == nullptr || t.Due < earliest->Due) earliest = &t;
  }
  if (earliest == nullptr) return std::nullopt;
  TDue due{earliest->Window, earliest->Id};
  // The timer is re-armed from now, not from its old due time. A timer 50 ms late with a 100 ms
  // interval therefore next falls due at now + 100, and the missed ticks are not queued.
  if (take) earliest->Due = now + earliest->Interval;
  return due;
}

TIMERPROC TTimerList::ProcOf(HWND window, UINT_PTR id) const {
  for (const TTimer& t : FTimers)
    if (!t.SystemAction && t.Window == window && t.Id == id) return t.Proc;
  return nullptr;
}

// Considers every entry, system timers included, and returns nullopt only when the list is empty.
std::optional<uint64_t> TTimerList::NextDue() const {
  std::optional<uint64_t> next;
  for (const TTimer& t : FTimers)
    if (!next || t.Due < *next) next = t.Due;
  return next;
}

TTimerList::TSystemTimerId TTimerList::SetSystem(UINT interval, uint64_t now, std::function<void()> action) {
  // System ids come from a counter separate from window and thread ids. Such an id is stored in
  // Id, and a system timer is never confused with another timer because SystemAction is set.
  const TSystemTimerId id = FNextSystemId++;
  interval = std::max(interval, MinimumInterval);
  FTimers.push_back({0, id, interval, now + interval, nullptr, std::move(action)});
  return id;
}

void TTimerList::ResetSystem(TSystemTimerId id, UINT interval, uint64_t now) {
  for (TTimer& t : FTimers) {
    if (t.SystemAction && t.Id == id) {
      t.Interval = std::max(interval, MinimumInterval);
      t.Due = now + t.Interval;
    }
  }
}

void TTimerList::KillSystem(TSystemTimerId id) {
  std::erase_if(FTimers, [id](const TTimer& t) { return t.SystemAction && t.Id == id; });
}

// Collects the due ids first, because an action may add or erase entries and so invalidate
// iterators into FTimers.
bool TTimerList::RunDueSystemTimers(uint64_t now) {
  std::vector<TSystemTimerId> due;
  for (const TTimer& t : FTimers)
    if (t.SystemAction && t.Due <= now) due.push_back(TSystemTimerId(t.Id));
  bool ran = false;
  // An action may kill or reset timers, including its own and those still to run.
  for (TSystemTimerId id : due) {
    auto it = std::find_if(FTimers.begin(), FTimers.end(), [id](const TTimer& t) { return t.SystemAction && t.Id == id; });
    // The timer is looked up again, because an earlier action may have killed it or pushed its due
    // time past now.
    if (it == FTimers.end() || it->Due > now) continue;
    // Re-arming happens before the action runs, so a ResetSystem call made inside the action takes
    // effect.
    it->Due = now + it->Interval;
    // The action is copied so that it stays alive even if it kills its own timer, which destroys
    // the stored function.
    const std::function<void()> action = it->SystemAction;
    action();
    ran = true;
  }
  return ran;
}
