// The default window procedure: what a window does with a message its own
// procedure passes on. The non-client protocol (WM_NCCALCSIZE, WM_NCHITTEST,
// WM_NCPAINT, WM_NCLBUTTONDOWN: moving, sizing, caption buttons, scroll bars),
// painting and erasing, activation and focus, cursors, WM_SYSCOMMAND, closing,
// text, icons, and passing mouse wheel and context-menu requests to the parent.
#pragma once

#include "platform/win/WinTypes.h"

class TWindowSystem;

LRESULT DefaultWindowProc(TWindowSystem& system, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
