// Animated cursors that the X server runs by itself (the RENDER extension's
// animated cursors, version 0.8 and later), so the cursor keeps moving while
// the program is busy and reads no events.
#pragma once

#include "platform/gfx/Icon.h"

#include <cstdint>
#include <vector>

struct _XDisplay;
struct SDL_Window;

// Shows the steps, each for its time, as the cursor of the windows, until they
// get another one. False, changing nothing, when the server lacks animated
// cursors, refuses an image, or a window is not an X11 window.
bool ShowX11AnimatedCursor(_XDisplay* display, const std::vector<SDL_Window*>& windows,
                           const std::vector<TIconImage>& steps, const std::vector<uint32_t>& stepMs);
