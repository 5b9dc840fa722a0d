// The window system's calls in Win32 form, so that code above reads like
// Win32. Every call goes to TWindowSystem::Current() (there must be one), and
// every call given a handle that names no window fails softly: it returns
// 0/false/nullptr and changes nothing.
//
// Rectangles and points are TRect/TPoint; text is UTF-16 (std::u16string);
// window procedures are std::function (WNDPROC is the shared, comparable form);
// device contexts are TDC objects owned by the window system until released.
#pragma once

#include "platform/gfx/DC.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"
#include "platform/win/Cursors.h"
#include "platform/win/Messages.h"
#include "platform/win/WindowSystem.h"

#include <optional>
#include <string>
#include <vector>

// --- windows
HWND CreateWindowEx(const TCreateWindowParams& params);
HWND CreateWindowEx(DWORD exStyle, DWORD style, const TRect& bounds, HWND parent, HWND owner, TWndProc proc,
                    const std::u16string& text = {}, UINT classStyle = 0);
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);
bool IsChild(HWND parent, HWND window);
HWND GetParent(HWND window);  // the parent of a child window, the owner of a top-level window
HWND SetParent(HWND window, HWND newParent);  // returns the old parent
HWND GetWindow(HWND window, UINT relation);
HWND GetAncestor(HWND window, UINT kind);
HWND GetTopWindow(HWND parent);  // 0: the top-most top-level window
LONG_PTR GetWindowLong(HWND window, int index);
LONG_PTR SetWindowLong(HWND window, int index, LONG_PTR value);  // returns the previous value
WNDPROC GetWindowProc(HWND window);
WNDPROC SetWindowProc(HWND window, WNDPROC proc);  // returns the previous procedure
WNDPROC SetWindowProc(HWND window, TWndProc proc);
// Calls `proc`, or DefWindowProc when it is null.
LRESULT CallWindowProc(const WNDPROC& proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
bool SetWindowText(HWND window, const std::u16string& text);
std::u16string GetWindowText(HWND window);
int GetWindowTextLength(HWND window);
// The class settings of a window: what WM_ERASEBKGND fills with (CLR_NONE:
// nothing) and the cursor shown over the client area.
bool SetWindowBackground(HWND window, COLORREF color);
bool SetClassCursor(HWND window, HCURSOR cursor);
bool SetWindowIcon(HWND window, WPARAM size, HICON icon);  // ICON_SMALL or ICON_BIG
// The children of `parent` (every descendant, parents first), stopping when `callback` returns false.
bool EnumChildWindows(HWND parent, const std::function<bool(HWND)>& callback);

// --- messages
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
bool PeekMessage(MSG& msg, HWND window, UINT min, UINT max, UINT removeFlags);
bool GetMessage(MSG& msg, HWND window, UINT min, UINT max);
bool WaitMessage();
bool TranslateMessage(const MSG& msg);
LRESULT DispatchMessage(const MSG& msg);
// Handles every pending message and returns (WM_QUIT stays queued).
void ProcessMessages();

// --- timers
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc = nullptr);
bool KillTimer(HWND window, UINT_PTR id);

// --- mouse
HWND SetCapture(HWND window);
bool ReleaseCapture();
HWND GetCapture();
bool TrackMouseEvent(TRACKMOUSEEVENT& track);
bool GetCursorPos(TPoint& point);
HWND WindowFromPoint(TPoint screen);
HWND ChildWindowFromPoint(HWND parent, TPoint client);
UINT GetDoubleClickTime();
bool SetDoubleClickTime(UINT ms);

// --- focus, activation, enabled state, keys
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
bool SetForegroundWindow(HWND window);
HWND GetForegroundWindow();
bool EnableWindow(HWND window, bool enable);  // returns whether it was disabled
bool IsWindowEnabled(HWND window);
int16_t GetKeyState(int virtualKey);
int16_t GetAsyncKeyState(int virtualKey);

// --- geometry
bool GetWindowRect(HWND window, TRect& rect);  // screen coordinates
bool GetClientRect(HWND window, TRect& rect);  // (0, 0, width, height)
bool ClientToScreen(HWND window, TPoint& point);
bool ScreenToClient(HWND window, TPoint& point);
// Client coordinates of `from` to client coordinates of `to` (0: the screen).
int MapWindowPoints(HWND from, HWND to, TPoint* points, size_t count);
bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint);
bool BringWindowToTop(HWND window);
bool ShowWindow(HWND window, int command);
bool IsWindowVisible(HWND window);
bool IsIconic(HWND window);
bool IsZoomed(HWND window);
bool GetWindowPlacement(HWND window, WINDOWPLACEMENT& placement);
bool SetWindowPlacement(HWND window, const WINDOWPLACEMENT& placement);
// The window keeps its own copy of `region` (window coordinates); null removes the shape.
bool SetWindowRgn(HWND window, const TRegion* region, bool redraw);
int GetWindowRgn(HWND window, TRegion& region);  // RGN_ERROR when the window has no shape

// --- painting
bool InvalidateRect(HWND window, const TRect* rect, bool erase);
bool InvalidateRgn(HWND window, const TRegion* region, bool erase);
bool ValidateRect(HWND window, const TRect* rect);
bool ValidateRgn(HWND window, const TRegion* region);
bool RedrawWindow(HWND window, const TRect* rect, const TRegion* region, UINT flags);
bool UpdateWindow(HWND window);
bool GetUpdateRect(HWND window, TRect* rect, bool erase);
int GetUpdateRgn(HWND window, TRegion& region, bool erase);
HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
bool EndPaint(HWND window, const PAINTSTRUCT& paint);
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
HDC GetDCEx(HWND window, const TRegion* clip, DWORD flags);
int ReleaseDC(HWND window, HDC dc);
bool ScrollWindow(HWND window, int dx, int dy, const TRect* scroll, const TRect* clip);
int ScrollWindowEx(HWND window, int dx, int dy, const TRect* scroll, const TRect* clip, TRegion* update,
                   TRect* updateRect, UINT flags);

// --- native scroll bars
int SetScrollInfo(HWND window, int bar, const SCROLLINFO& info, bool redraw);
bool GetScrollInfo(HWND window, int bar, SCROLLINFO& info);
int SetScrollPos(HWND window, int bar, int pos, bool redraw);
int GetScrollPos(HWND window, int bar);
bool SetScrollRange(HWND window, int bar, int min, int max, bool redraw);
bool GetScrollRange(HWND window, int bar, int& min, int& max);
bool ShowScrollBar(HWND window, int bar, bool show);
bool EnableScrollBar(HWND window, UINT bar, UINT arrows);
bool GetScrollBarInfo(HWND window, LONG object, SCROLLBARINFO& info);

// --- caret and input method
bool CreateCaret(HWND window, int width, int height);
bool DestroyCaret();
bool SetCaretPos(int x, int y);
bool GetCaretPos(TPoint& point);
bool ShowCaret(HWND window);
bool HideCaret(HWND window);
UINT GetCaretBlinkTime();
bool SetCaretBlinkTime(UINT ms);
// GCS_COMPSTR: the text being composed; GCS_RESULTSTR: the text last committed.
std::u16string ImmGetCompositionString(HWND window, DWORD which);
int ImmGetCompositionCursor(HWND window);
bool ImmSetCompositionWindow(HWND window, const COMPOSITIONFORM& form);

// --- cursors
HCURSOR LoadCursor(UINT id);
HCURSOR CreateAnimatedCursor(TCursorFrames frames);
bool DestroyCursor(HCURSOR cursor);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// --- metrics and settings
int GetSystemMetrics(int index);
// SPI_GETKEYBOARDDELAY (int*), SPI_GETKEYBOARDSPEED (DWORD*), SPI_GETWORKAREA
// (TRect*), SPI_GETNONCLIENTMETRICS (NONCLIENTMETRICS*), SPI_GETWHEELSCROLLLINES
// (UINT*), SPI_GETDRAGFULLWINDOWS (BOOL*).
bool SystemParametersInfo(UINT action, UINT param, void* data, UINT winIni);

// --- monitors (one: the display's screen)
using HMONITOR = uintptr_t;
constexpr DWORD MONITOR_DEFAULTTONULL = 0, MONITOR_DEFAULTTOPRIMARY = 1, MONITOR_DEFAULTTONEAREST = 2;
constexpr DWORD MONITORINFOF_PRIMARY = 1;
struct MONITORINFO {
  DWORD cbSize = sizeof(MONITORINFO);
  TRect rcMonitor;
  TRect rcWork;
  DWORD dwFlags = 0;
};
HMONITOR MonitorFromWindow(HWND window, DWORD flags);
HMONITOR MonitorFromPoint(TPoint point, DWORD flags);
HMONITOR MonitorFromRect(const TRect& rect, DWORD flags);
bool GetMonitorInfo(HMONITOR monitor, MONITORINFO& info);

// --- clipboard (text)
bool SetClipboardText(const std::u16string& text);
std::optional<std::u16string> GetClipboardText();

// --- notification area and screen
bool Shell_NotifyIcon(DWORD command, const NOTIFYICONDATA& data);
// The pixels on the screen in `area` (screen coordinates), as the display shows them.
TSurface CaptureScreen(const TRect& area);
