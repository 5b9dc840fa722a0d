// The default look of a window's frame (DefWindowProc's WM_NCPAINT): borders
// by style, the caption with its gradient, text and buttons, the client edge
// and the native scroll bars, in the classic system colours.
#pragma once

#include "platform/gfx/DC.h"

class TScrollBars;
struct TWindow;

// `dc` covers the whole window with its origin at the window's top-left.
void PaintClassicFrame(TDC& dc, const TWindow& window, const TScrollBars& scrollBars);
