/*
 * Draws `width` nested one-pixel rings inward, stopping early once the rectangle empties, and
 * leaves `rect` as the area inside the last ring.
 */
#include "platform/controls/Bevel.h"

void Frame3D(TDC& dc, TRect& rect, COLORREF topLeft, COLORREF bottomRight, int width) {
  for (int ring = 0; ring < width && !rect.IsEmpty(); ++ring) {
    const TRect& r = rect;
    dc.FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
    dc.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, topLeft);
    dc.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
    dc.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    rect = rect.Inflate(-1, -1);
  }
}
