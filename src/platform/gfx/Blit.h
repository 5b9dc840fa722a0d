// Copies between device contexts. Rectangles are logical coordinates of their
// context. Drawing is limited to the destination's drawable region and to the
// pixels whose source lies inside the source surface; the rest of the
// destination stays as it was. Source and destination may share a surface.
//
// Pixels: SRCCOPY moves the source's 32-bit value, alpha included; any other
// raster code computes the colour bytes from its truth table (pattern = the
// destination's brush) and leaves alpha 255. A code that needs no source
// behaves as PatBlt on the destination. TransparentBlt copies 32-bit values
// too, leaving out the source pixels whose colour bytes equal the key.
//
// Scaled copies take the nearest pixel (the STRETCH_DELETESCANS /
// COLORONCOLOR rule): destination column i of a copy w wide maps to source
// column (i * step) >> 16 with step = (sw << 16) / w in 16.16 fixed point,
// rows likewise, so clipping never changes which source pixel a destination
// pixel receives. A negative width or height mirrors that axis in StretchBlt.
#pragma once

#include "platform/gfx/DC.h"

bool BitBlt(TDC& dest, int x, int y, int w, int h, const TDC& source, int sx, int sy, uint32_t rop);
bool StretchBlt(TDC& dest, int x, int y, int w, int h, const TDC& source, int sx, int sy, int sw, int sh,
                uint32_t rop);
// False (nothing drawn) when a size is negative.
bool TransparentBlt(TDC& dest, int x, int y, int w, int h, const TDC& source, int sx, int sy, int sw, int sh,
                    COLORREF key);

// Rectangle `from` of `source` scaled onto `to` (logical coordinates of dest)
// and laid over the destination by the source pixels' alpha (icons, cursors).
void ComposeSurface(TDC& dest, const TRect& to, const TSurface& source, const TRect& from);
