// Test support for the window system: a headless driver per test and a log
// of the messages windows receive, with small helpers to make windows whose
// procedures record everything and answer what a test wants.
#pragma once

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/win/WinApi.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

struct TLoggedMessage {
  HWND Window = 0;
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
};

// A handler answers a message (a value) or lets DefWindowProc have it (nullopt).
using TTestHandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class TMessageLog {
public:
  // A window procedure that logs every message, then asks `handler`.
  TWndProc Recorder(TTestHandler handler = nullptr);

  void Clear() { FEntries.clear(); }
  const std::vector<TLoggedMessage>& Entries() const { return FEntries; }
  // The logged messages whose numbers are in `wanted` (every message when empty), in order.
  std::vector<UINT> Numbers(HWND window, const std::set<UINT>& wanted = {}) const;
  std::vector<TLoggedMessage> Of(HWND window, UINT msg) const;
  // (window, message) pairs of the wanted messages, across all windows.
  std::vector<std::pair<HWND, UINT>> Sequence(const std::set<UINT>& wanted) const;
  size_t Count(HWND window, UINT msg) const { return Of(window, msg).size(); }

private:
  std::vector<TLoggedMessage> FEntries;
};

class TWinTest : public ::testing::Test {
protected:
  HWND TopLevel(const TRect& bounds, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, TTestHandler handler = nullptr,
                DWORD exStyle = 0, UINT classStyle = 0);
  HWND Child(HWND parent, const TRect& bounds, DWORD style = WS_CHILD | WS_VISIBLE, TTestHandler handler = nullptr,
             DWORD exStyle = 0, UINT classStyle = 0);
  // The screen point of a client point of `window`.
  TPoint OnScreen(HWND window, TPoint client);

  THeadlessDriver Driver;
  TMessageLog Log;
};

// The colour of a screen pixel as COLORREF.
COLORREF ScreenColor(const TSurface& screen, TPoint p);
