// TX11Connection: SDL's own connection to the X server, for the services SDL
// does not offer (screen capture, the notification-area icon). SDL hands its
// connection out only through a window, so this keeps one hidden 1x1 window
// for as long as it lives. Events for windows we create on this connection
// come back through SDL's event queue (SDL_SYSWMEVENT).
#pragma once

#include <memory>

struct SDL_Window;
struct _XDisplay;

class TX11Connection {
public:
  TX11Connection();  // SDL's video subsystem must be running on X11
  _XDisplay* Display() const { return FDisplay; }

private:
  struct TWindowDeleter {
    void operator()(SDL_Window* window) const;
  };
  std::unique_ptr<SDL_Window, TWindowDeleter> FAnchor;
  _XDisplay* FDisplay = nullptr;
};
