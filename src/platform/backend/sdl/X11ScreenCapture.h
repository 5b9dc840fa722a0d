// Copies what the X server shows in `area` (screen coordinates) into a new
// surface of the area's size. Pixels read are opaque; parts of the area off
// the screen, or that the server refuses to hand out, stay zero (transparent
// black). An empty area gives an empty surface.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Surface.h"

struct _XDisplay;

TSurface CaptureX11Screen(_XDisplay* display, const TRect& area);
