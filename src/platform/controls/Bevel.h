// Classic 3-D edges drawn with plain fills: the raised and sunken rings of
// buttons and panel bevels. Each ring is one pixel wide; the top and left
// sides take one colour, the right and bottom sides (corners included) the
// other, and the rectangle shrinks by one pixel per ring.
#pragma once

#include "platform/gfx/DC.h"

void Frame3D(TDC& dc, TRect& rect, COLORREF topLeft, COLORREF bottomRight, int width);
