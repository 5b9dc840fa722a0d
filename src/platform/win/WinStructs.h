// The records that travel with window messages and window-system calls, the
// window procedure types and the handle types of contexts, icons and cursors.
// Field names follow Win32 so that code reads like it.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Icon.h"
#include "platform/win/WinTypes.h"

#include <functional>
#include <memory>

class TDC;
using HDC = TDC*;                                  // window contexts are owned by the window system
using HICON = std::shared_ptr<const TIconImage>;  // null: no icon
using HCURSOR = uint32_t;                         // 0: no cursor (the pointer is hidden)

// A window procedure. WNDPROC is the shared, comparable form windows hold, so
// that a subclass can tell whether it is still the installed procedure.
using TWndProc = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;
using WNDPROC = std::shared_ptr<const TWndProc>;
inline WNDPROC MakeWndProc(TWndProc proc) { return std::make_shared<const TWndProc>(std::move(proc)); }

// Called for WM_TIMER messages of a timer that was set with a procedure.
using TIMERPROC = std::function<void(HWND, UINT, UINT_PTR, DWORD)>;

// A message as the queue holds it.
struct MSG {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  TPoint pt;  // the cursor position when the message was queued (screen)
};

// A message as the framework dispatches it by number, with room for its result.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED (x, y in parent client coordinates).
struct WINDOWPOS {
  HWND hwnd = 0;
  HWND hwndInsertAfter = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
};

// WM_STYLECHANGING / WM_STYLECHANGED (wParam: GWL_STYLE or GWL_EXSTYLE).
struct STYLESTRUCT {
  DWORD styleOld = 0;
  DWORD styleNew = 0;
};

// WM_NCCALCSIZE with wParam TRUE: rgrc[0] is the proposed window rectangle and
// receives the client rectangle (both in parent client coordinates); rgrc[1]
// and rgrc[2] are the old window and client rectangles.
struct NCCALCSIZE_PARAMS {
  TRect rgrc[3];
  WINDOWPOS* lppos = nullptr;
};

// WM_GETMINMAXINFO.
struct MINMAXINFO {
  TPoint ptReserved;
  TPoint ptMaxSize;
  TPoint ptMaxPosition;
  TPoint ptMinTrackSize;
  TPoint ptMaxTrackSize;
};

// WM_NCCREATE / WM_CREATE (lParam points to it).
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HWND hwndParent = 0;
  HWND hwndOwner = 0;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  DWORD style = 0;
  const char16_t* lpszName = nullptr;
  DWORD dwExStyle = 0;
};

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;  // TRUE when the background still needs erasing by the painter
  TRect rcPaint;        // client coordinates
};

struct TRACKMOUSEEVENT {
  DWORD cbSize = sizeof(TRACKMOUSEEVENT);
  DWORD dwFlags = 0;
  HWND hwndTrack = 0;
  DWORD dwHoverTime = 0;
};

struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  UINT showCmd = 0;
  TPoint ptMinPosition;
  TPoint ptMaxPosition;
  TRect rcNormalPosition;  // parent client coordinates (screen for top-level windows)
};

// Where the input method shows its composition (client coordinates).
struct COMPOSITIONFORM {
  DWORD dwStyle = 0;
  TPoint ptCurrentPos;
  TRect rcArea;
};

// Shell_NotifyIcon's record: the icon, its tip and the message posted to hWnd
// (wParam = uID, lParam = WM_LBUTTONDBLCLK or WM_RBUTTONUP) when it is clicked.
struct NOTIFYICONDATA {
  DWORD cbSize = sizeof(NOTIFYICONDATA);
  HWND hWnd = 0;
  UINT uID = 0;
  UINT uFlags = 0;
  UINT uCallbackMessage = 0;
  HICON hIcon;
  char16_t szTip[64] = {};
};
