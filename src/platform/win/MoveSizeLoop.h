// The modal loop DefWindowProc runs for SC_MOVE and SC_SIZE started by the
// mouse: the window follows the pointer (WM_MOVING/WM_SIZING let it adjust
// the rectangle, WM_GETMINMAXINFO bounds the size) until the button is
// released; Escape puts it back. WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE frame it.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/win/WinTypes.h"

class TWindowSystem;

// `edge` is 0 for a move, else a WMSZ_ value.
void RunMoveSizeLoop(TWindowSystem& system, HWND window, UINT edge, TPoint startScreen);
