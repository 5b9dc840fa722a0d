// Window operations SDL does not offer, done through Xlib on SDL windows when
// SDL runs on X11. Each answers false, doing nothing, on other window systems.
#pragma once

#include "platform/gfx/Region.h"

struct SDL_Window;

// Sets the window's outline; null restores the whole rectangle. An empty
// region leaves nothing of the window visible.
bool SetX11WindowShape(SDL_Window* window, const TRegion* shape);
// Puts the window above its siblings without giving it the input focus.
bool RaiseX11Window(SDL_Window* window);
