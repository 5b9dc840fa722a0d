/*
 * Wraps a TSurface's pixel buffer in an SDL surface without copying the pixels, and frees that
 * wrapper through SDL when the owning pointer lets go of it.
 */
#include "platform/backend/sdl/SdlSurfaceView.h"

#include "platform/backend/sdl/SdlError.h"

#include <SDL.h>

void TSdlSurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

// TSurface gives its pitch in pixels and SDL wants bytes, so the pitch is multiplied by the pixel
// size.
TSdlSurfacePtr ViewAsSdlSurface(const TSurface& pixels) {
  // SDL's ARGB8888 is our $AARRGGBB: bytes B, G, R, A in memory.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<TPixel*>(pixels.Pixels()), pixels.Width(),
                                                            pixels.Height(), 32, pixels.Pitch() * int(sizeof(TPixel)),
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) ThrowSdlError("Cannot wrap an image for SDL");
  return TSdlSurfacePtr(surface);
}
