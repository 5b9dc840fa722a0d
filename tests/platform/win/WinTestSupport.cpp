/*
 * Builds the window procedures and log queries that the window tests share. Each procedure made by
 * Recorder appends every message to one log before the test's handler or DefWindowProc answers it,
 * and the query methods filter that log by window and message number while keeping arrival order.
 * TWinTest creates windows with such procedures and then runs the headless driver, so the messages
 * that creation queues are handled and logged before the test continues.
 */
#include "WinTestSupport.h"

TWndProc TMessageLog::Recorder(TTestHandler handler) {
  // The lambda keeps `this`, so the log has to outlive every window made with it. Logging happens
  // before the handler runs, so a message is recorded even when the handler answers it.
  return [this, handler](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
    FEntries.push_back({h, msg, w, l});
    if (handler) {
      if (const std::optional<LRESULT> answer = handler(h, msg, w, l)) return *answer;
    }
    return DefWindowProc(h, msg, w, l);
  };
}

std::vector<UINT> TMessageLog::Numbers(HWND window, const std::set<UINT>& wanted) const {
  std::vector<UINT> result;
  for (const TLoggedMessage& m : FEntries)
    if (m.Window == window && (wanted.empty() || wanted.count(m.Msg))) result.push_back(m.Msg);
  return result;
}

std::vector<TLoggedMessage> TMessageLog::Of(HWND window, UINT msg) const {
  std::vector<TLoggedMessage> result;
  for (const TLoggedMessage& m : FEntries)
    if (m.Window == window && m.Msg == msg) result.push_back(m);
  return result;
}

std::vector<std::pair<HWND, UINT>> TMessageLog::Sequence(const std::set<UINT>& wanted) const {
  std::vector<std::pair<HWND, UINT>> result;
  for (const TLoggedMessage& m : FEntries)
    if (wanted.count(m.Msg)) result.emplace_back(m.Window, m.Msg);
  return result;
}

HWND TWinTest::TopLevel(const TRect& bounds, DWORD style, TTestHandler handler, DWORD exStyle, UINT classStyle) {
  HWND h = CreateWindowEx(exStyle, style, bounds, 0, 0, Log.Recorder(std::move(handler)), u"Test", classStyle);
  Driver.Process();
  return h;
}

HWND TWinTest::Child(HWND parent, const TRect& bounds, DWORD style, TTestHandler handler, DWORD exStyle,
                     UINT classStyle) {
  HWND h = CreateWindowEx(exStyle, style, bounds, parent, 0, Log.Recorder(std::move(handler)), u"", classStyle);
  Driver.Process();
  return h;
}

TPoint TWinTest::OnScreen(HWND window, TPoint client) {
  // ClientToScreen rewrites `client` in place, and the copy taken by value is returned.
  ClientToScreen(window, client);
  return client;
}

COLORREF ScreenColor(const TSurface& screen, TPoint p) { return ColorRefFromPixel(screen.GetPixel(p.X, p.Y)); }
