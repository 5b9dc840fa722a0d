// TIconImage: one icon or cursor image. The pixels carry their own alpha
// (the AND mask of icon files becomes alpha 0); the hot spot matters for cursors.
#pragma once

#include "platform/gfx/Surface.h"

struct TIconImage {
  TSurface Pixels;
  TPoint HotSpot;
};
