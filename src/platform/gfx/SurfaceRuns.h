// Walking the pixels of a region row by row: run(pixels, x, y, count) is
// called for every horizontal run of `area` (surface coordinates) that lies
// inside `surface`, with `pixels` pointing at (x, y).
#pragma once

#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"

template <class TRun>
void ForEachRun(TSurface& surface, const TRegion& area, TRun&& run) {
  for (const TRect& r : area.Rects()) {
    const TRect c = r.Intersect(surface.Bounds());
    for (int y = c.Top; y < c.Bottom; ++y) run(surface.Row(y) + c.Left, c.Left, y, c.Width());
  }
}
