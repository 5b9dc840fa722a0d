#include "platform/win/MessageQueue.h"

#include "platform/win/Messages.h"

#include <algorithm>

// Scans posted messages oldest first and returns the first one that passes the number filter and
// the window match; with remove false the message stays queued, which is how a peek works.
std::optional<MSG> TMessageQueue::Take(const TMessageFilter& filter, const TWindowMatch& match, bool remove) {
  for (auto it = FPosted.begin(); it != FPosted.end(); ++it) {
    if (!filter.AcceptsNumber(it->message)) continue;
    if (filter.Window != 0 && !match(filter.Window, it->hwnd)) continue;
    MSG msg = *it;
    if (remove) FPosted.erase(it);
    return msg;
  }
  return std::nullopt;
}

void TMessageQueue::DiscardFor(HWND window) {
  FPosted.erase(std::remove_if(FPosted.begin(), FPosted.end(), [window](const MSG& m) { return m.hwnd == window; }),
                FPosted.end());
}

void TMessageQueue::PostQuit(int exitCode) {
  FQuitPending = true;
  FExitCode = exitCode;
}

// The quit message is built from the stored exit code when requested, not kept among the posted
// messages, and removing it clears the pending flag.
MSG TMessageQueue::TakeQuit(bool remove) {
  if (remove) FQuitPending = false;
  MSG msg;
  msg.message = WM_QUIT;
  msg.wParam = WPARAM(FExitCode);
  return msg;
}
