// Native scroll bars: bar and command codes, SetScrollInfo masks,
// EnableScrollBar arrows, GetScrollBarInfo objects and states, and the two
// records with their Win32 layouts (SCROLLINFO 28 bytes, SCROLLBARINFO 60).
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/win/WinTypes.h"

// Which bar.
enum : int { SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3 };

// WM_HSCROLL / WM_VSCROLL commands (low word of wParam).
enum : int {
  SB_LINEUP = 0,
  SB_LINELEFT = 0,
  SB_LINEDOWN = 1,
  SB_LINERIGHT = 1,
  SB_PAGEUP = 2,
  SB_PAGELEFT = 2,
  SB_PAGEDOWN = 3,
  SB_PAGERIGHT = 3,
  SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5,
  SB_TOP = 6,
  SB_LEFT = 6,
  SB_BOTTOM = 7,
  SB_RIGHT = 7,
  SB_ENDSCROLL = 8,
};

// SCROLLINFO.fMask.
enum : UINT {
  SIF_RANGE = 0x0001,
  SIF_PAGE = 0x0002,
  SIF_POS = 0x0004,
  SIF_DISABLENOSCROLL = 0x0008,
  SIF_TRACKPOS = 0x0010,
  SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS,
};

// EnableScrollBar arrows.
enum : UINT {
  ESB_ENABLE_BOTH = 0x0000,
  ESB_DISABLE_BOTH = 0x0003,
  ESB_DISABLE_LEFT = 0x0001,
  ESB_DISABLE_RIGHT = 0x0002,
  ESB_DISABLE_UP = 0x0001,
  ESB_DISABLE_DOWN = 0x0002,
  ESB_DISABLE_LTUP = ESB_DISABLE_LEFT,
  ESB_DISABLE_RTDN = ESB_DISABLE_RIGHT,
};

// Objects of GetScrollBarInfo.
enum : LONG {
  OBJID_WINDOW = 0,
  OBJID_SYSMENU = -1,
  OBJID_TITLEBAR = -2,
  OBJID_MENU = -3,
  OBJID_CLIENT = -4,
  OBJID_VSCROLL = -5,
  OBJID_HSCROLL = -6,
  OBJID_SIZEGRIP = -7,
  OBJID_CARET = -8,
  OBJID_CURSOR = -9,
};

// SCROLLBARINFO.rgstate bits; index 0 is the whole bar, then the top arrow,
// the page-up area, the thumb, the page-down area and the bottom arrow.
enum : DWORD {
  STATE_SYSTEM_UNAVAILABLE = 0x00000001,
  STATE_SYSTEM_PRESSED = 0x00000008,
  STATE_SYSTEM_INVISIBLE = 0x00008000,
  STATE_SYSTEM_OFFSCREEN = 0x00010000,
};
constexpr int CCHILDREN_SCROLLBAR = 5;

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};
static_assert(sizeof(SCROLLINFO) == 28);

struct SCROLLBARINFO {
  DWORD cbSize = sizeof(SCROLLBARINFO);
  TRect rcScrollBar;     // screen coordinates
  int dxyLineButton = 0;  // length of an arrow button
  int xyThumbTop = 0;     // thumb edges, relative to rcScrollBar's start
  int xyThumbBottom = 0;
  int reserved = 0;
  DWORD rgstate[CCHILDREN_SCROLLBAR + 1] = {};
};
static_assert(sizeof(SCROLLBARINFO) == 60);
