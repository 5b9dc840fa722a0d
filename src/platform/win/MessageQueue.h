// TMessageQueue: the posted messages of the user-interface thread, in the
// order they were posted, and the pending quit request. Filters select by
// window (the window or any of its descendants) and by message range.
#pragma once

#include "platform/win/WinStructs.h"

#include <deque>
#include <functional>
#include <optional>

struct TMessageFilter {
  HWND Window = 0;  // 0: every window (and thread messages)
  UINT Min = 0;     // Min = Max = 0: every message
  UINT Max = 0;

  bool AcceptsNumber(UINT message) const { return (Min == 0 && Max == 0) || (message >= Min && message <= Max); }
};

class TMessageQueue {
public:
  // Whether `window` (the filter's window) is `candidate` or one of its ancestors.
  using TWindowMatch = std::function<bool(HWND window, HWND candidate)>;

  void Post(const MSG& msg) { FPosted.push_back(msg); }
  bool IsEmpty() const { return FPosted.empty(); }
  // The first message the filter accepts, removed when `remove` is set.
  std::optional<MSG> Take(const TMessageFilter& filter, const TWindowMatch& match, bool remove);
  // Drops every message posted to a window (it is being destroyed).
  void DiscardFor(HWND window);

  void PostQuit(int exitCode);
  bool QuitPending() const { return FQuitPending; }
  // The WM_QUIT message; clears the request when `remove` is set.
  MSG TakeQuit(bool remove);

private:
  std::deque<MSG> FPosted;
  bool FQuitPending = false;
  int FExitCode = 0;
};
