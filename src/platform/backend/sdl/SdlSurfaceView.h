// An SDL surface that reads a TSurface's pixels in place (no copy): for SDL
// calls that take an image, such as window icons and colour cursors. The
// view must not outlive the TSurface, and SDL must not write through it.
#pragma once

#include "platform/gfx/Surface.h"

#include <memory>

struct SDL_Surface;

struct TSdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using TSdlSurfacePtr = std::unique_ptr<SDL_Surface, TSdlSurfaceDeleter>;

TSdlSurfacePtr ViewAsSdlSurface(const TSurface& pixels);  // throws ESdlError
