// The classic frame's geometry by window style: how much of a window the
// border, caption, client edge and scroll bars take (DefWindowProc's
// WM_NCCALCSIZE), where the caption and its buttons are, and what a point of
// the frame means (DefWindowProc's WM_NCHITTEST). Window coordinates
// throughout; pure functions of the window's record and the system metrics.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/win/WinTypes.h"

struct TWindow;

// The thickness of the outer border on each side.
int FrameBorderWidth(DWORD style, DWORD exStyle);
// The caption's height (0 without WS_CAPTION).
int CaptionHeight(DWORD style, DWORD exStyle);
// The client area a window of this style gets within `windowRect` (any
// coordinates; the result is in the same ones).
TRect DefaultClientRect(DWORD style, DWORD exStyle, const TRect& windowRect);
// The caption bar (window coordinates), empty without a caption.
TRect CaptionRect(const TWindow& window);
// The caption button with hit code HTCLOSE, HTMAXBUTTON, HTMINBUTTON, HTHELP or
// HTSYSMENU, empty when the window does not show it.
TRect CaptionButtonRect(const TWindow& window, int hit);
// The hit code of a point in window coordinates.
int DefaultHitTest(const TWindow& window, TPoint point);
