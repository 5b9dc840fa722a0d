/*
 * Reads SDL's last error text when it throws, so it must be called right after the failing SDL
 * call.
 */
#include "platform/backend/sdl/SdlError.h"

#include <SDL.h>

void ThrowSdlError(const std::string& action) {
  throw ESdlError(action + ": " + SDL_GetError());
}
