// System metrics and system parameters: the SM_* and SPI_* indices with their
// Win32 values, and the fixed classic values behind them. Only the screen size
// and the work area come from the display; everything else is constant.
#pragma once

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/win/WinTypes.h"

enum : int {
  SM_CXSCREEN = 0,
  SM_CYSCREEN = 1,
  SM_CXVSCROLL = 2,
  SM_CYHSCROLL = 3,
  SM_CYCAPTION = 4,
  SM_CXBORDER = 5,
  SM_CYBORDER = 6,
  SM_CXDLGFRAME = 7,
  SM_CXFIXEDFRAME = SM_CXDLGFRAME,
  SM_CYDLGFRAME = 8,
  SM_CYFIXEDFRAME = SM_CYDLGFRAME,
  SM_CYVTHUMB = 9,
  SM_CXHTHUMB = 10,
  SM_CXICON = 11,
  SM_CYICON = 12,
  SM_CXCURSOR = 13,
  SM_CYCURSOR = 14,
  SM_CYMENU = 15,
  SM_CXFULLSCREEN = 16,
  SM_CYFULLSCREEN = 17,
  SM_CYKANJIWINDOW = 18,
  SM_MOUSEPRESENT = 19,
  SM_CYVSCROLL = 20,
  SM_CXHSCROLL = 21,
  SM_DEBUG = 22,
  SM_SWAPBUTTON = 23,
  SM_CXMIN = 28,
  SM_CYMIN = 29,
  SM_CXSIZE = 30,
  SM_CYSIZE = 31,
  SM_CXFRAME = 32,
  SM_CXSIZEFRAME = SM_CXFRAME,
  SM_CYFRAME = 33,
  SM_CYSIZEFRAME = SM_CYFRAME,
  SM_CXMINTRACK = 34,
  SM_CYMINTRACK = 35,
  SM_CXDOUBLECLK = 36,
  SM_CYDOUBLECLK = 37,
  SM_CXICONSPACING = 38,
  SM_CYICONSPACING = 39,
  SM_MENUDROPALIGNMENT = 40,
  SM_CXEDGE = 45,
  SM_CYEDGE = 46,
  SM_CXMINSPACING = 47,
  SM_CYMINSPACING = 48,
  SM_CXSMICON = 49,
  SM_CYSMICON = 50,
  SM_CYSMCAPTION = 51,
  SM_CXSMSIZE = 52,
  SM_CYSMSIZE = 53,
  SM_CXMENUSIZE = 54,
  SM_CYMENUSIZE = 55,
  SM_ARRANGE = 56,
  SM_CXMINIMIZED = 57,
  SM_CYMINIMIZED = 58,
  SM_CXMAXTRACK = 59,
  SM_CYMAXTRACK = 60,
  SM_CXMAXIMIZED = 61,
  SM_CYMAXIMIZED = 62,
  SM_NETWORK = 63,
  SM_CXDRAG = 68,
  SM_CYDRAG = 69,
  SM_SHOWSOUNDS = 70,
  SM_CXMENUCHECK = 71,
  SM_CYMENUCHECK = 72,
  SM_MOUSEWHEELPRESENT = 75,
  SM_XVIRTUALSCREEN = 76,
  SM_YVIRTUALSCREEN = 77,
  SM_CXVIRTUALSCREEN = 78,
  SM_CYVIRTUALSCREEN = 79,
  SM_CMONITORS = 80,
};

// SystemParametersInfo actions answered here.
enum : UINT {
  SPI_GETKEYBOARDSPEED = 0x000A,   // DWORD 0..31, repeats per second from about 2.5 to 30
  SPI_GETKEYBOARDDELAY = 0x0016,   // int 0..3, (n + 1) * 250 ms before repeating
  SPI_GETDRAGFULLWINDOWS = 0x0026, // BOOL
  SPI_GETNONCLIENTMETRICS = 0x0029,
  SPI_GETWORKAREA = 0x0030,        // TRect
  SPI_GETWHEELSCROLLLINES = 0x0068,
};

// The non-client sizes and the fonts of captions, menus, status bars and messages.
struct NONCLIENTMETRICS {
  UINT cbSize = sizeof(NONCLIENTMETRICS);
  int iBorderWidth = 0;
  int iScrollWidth = 0;
  int iScrollHeight = 0;
  int iCaptionWidth = 0;
  int iCaptionHeight = 0;
  TLogFont lfCaptionFont;
  int iSmCaptionWidth = 0;
  int iSmCaptionHeight = 0;
  TLogFont lfSmCaptionFont;
  int iMenuWidth = 0;
  int iMenuHeight = 0;
  TLogFont lfMenuFont;
  TLogFont lfStatusFont;
  TLogFont lfMessageFont;
};

// The keyboard settings the system reports: the delay index (0..3) and the speed index (0..31).
constexpr int DEFAULT_KEYBOARD_DELAY = 1;
constexpr int DEFAULT_KEYBOARD_SPEED = 31;
constexpr UINT DEFAULT_DOUBLE_CLICK_TIME = 500;  // ms
constexpr UINT DEFAULT_CARET_BLINK_TIME = 530;   // ms

// Metric `index` for a screen of `screen` pixels whose work area is `workArea`;
// 0 for an index this system does not know.
int SystemMetric(int index, TSize screen, const TRect& workArea);

// A metric that does not depend on the screen (frame, caption, scroll-bar sizes...).
inline int FixedMetric(int index) { return SystemMetric(index, {}, {}); }

// The classic non-client metrics and fonts.
NONCLIENTMETRICS ClassicNonClientMetrics();
