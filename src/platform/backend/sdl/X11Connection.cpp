/*
 * Borrows SDL's X display connection by creating a hidden 1x1 borderless window and asking SDL for
 * that window's window-system info.
 */
#include "platform/backend/sdl/X11Connection.h"

#include "platform/backend/sdl/SdlError.h"

#include <SDL.h>
#include <SDL_syswm.h>

void TX11Connection::TWindowDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

TX11Connection::TX11Connection() {
  FAnchor.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS));
  if (!FAnchor) ThrowSdlError("Cannot reach the X server");
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(FAnchor.get(), &info)) ThrowSdlError("Cannot reach the X server");
  // With any other subsystem, the info union would not hold an X display.
  if (info.subsystem != SDL_SYSWM_X11) throw ESdlError("Cannot reach the X server: SDL does not run on X11");
  // SDL keeps owning the display; this object only keeps the anchor window alive.
  FDisplay = info.info.x11.display;
}
