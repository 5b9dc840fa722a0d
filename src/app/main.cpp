// Kelvaro: the desktop program. Starts on the desktop's window system and
// sound device, runs the main window until it closes, and returns 0; with no
// window system to show it on, says so in one line and returns 1.
#include "app/KelvaroSession.h"
#include "platform/backend/sdl/NoDisplayError.h"
#include "platform/backend/sdl/SdlDisplay.h"
#include "platform/media/SdlAudioDevice.h"
#include "platform/win/WindowSystem.h"

#include <iostream>
#include <memory>

static std::unique_ptr<TSdlDisplay> OpenDisplay() {
  try {
    return std::make_unique<TSdlDisplay>();
  } catch (const ENoDisplayError& e) {
    std::cerr << "kelvaro: " << e.what() << '\n';
  } catch (const std::exception& e) {
    std::cerr << "kelvaro: cannot start the window system: " << e.what() << '\n';
  }
  return nullptr;
}

int main() {
  const std::unique_ptr<TSdlDisplay> display = OpenDisplay();
  if (!display) return 1;
  TWindowSystem windowSystem(*display);
  TSdlAudioDevice audio;  // without a sound device it says so once and plays silently
  TKelvaroSession session(audio);
  if (session.CreateMainForm()) session.Run();
  return 0;
}
