#include "platform/backend/sdl/SdlVideoSession.h"

#include "platform/backend/sdl/NoDisplayError.h"

#include <SDL.h>

#include <cstdlib>

namespace {

constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr int CONNECT_ATTEMPTS = 3;
constexpr Uint32 RETRY_DELAY_MS = 50;

void DiscardLogMessage(void*, int, SDL_LogPriority, const char*) {}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

void SetHints() {
  // Only drivers that reach a screen, and Wayland only when a compositor is
  // named (the Wayland library complains on stderr otherwise). SDL_VIDEODRIVER
  // in the environment still wins.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // Window pixels go to the window system directly, not through an OpenGL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");         // Ctrl+C stays the shell's
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // the core decides when to quit
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");  // a desktop compositor stays on
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");           // compositions longer than 32 bytes
}

// Drivers SDL picks when nothing can be shown on a screen.
bool IsHeadlessDriver(const std::string& name) { return name == "offscreen" || name == "dummy"; }

bool StartVideo() {
  // A busy X server now and then turns a new connection away (EAGAIN).
  for (int attempt = 1;; ++attempt) {
    if (SDL_InitSubSystem(SUBSYSTEMS) == 0) return true;
    if (attempt == CONNECT_ATTEMPTS || !IsSet("DISPLAY")) return false;
    SDL_Delay(RETRY_DELAY_MS);
  }
}

std::string NoDisplayMessage() {
  std::string message = "Cannot open a display: no X server or Wayland compositor is available";
  if (!IsSet("DISPLAY")) return message + " (DISPLAY is not set)";
  return message + " (cannot connect to DISPLAY \"" + std::getenv("DISPLAY") + "\")";
}

}  // namespace

TSdlVideoSession::TSdlVideoSession() {
  SDL_LogSetOutputFunction(DiscardLogMessage, nullptr);
  SetHints();
  if (!StartVideo()) throw ENoDisplayError(NoDisplayMessage());
  const char* driver = SDL_GetCurrentVideoDriver();
  FDriverName = driver != nullptr ? driver : "";
  if (IsHeadlessDriver(FDriverName)) {
    SDL_QuitSubSystem(SUBSYSTEMS);
    throw ENoDisplayError(NoDisplayMessage());
  }
  // SDL starts with text input on; the core switches it on for edit controls only.
  SDL_StopTextInput();
}

TSdlVideoSession::~TSdlVideoSession() {
  SDL_QuitSubSystem(SUBSYSTEMS);
  // The last user of SDL also lets go of what SDL keeps between subsystems.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}
