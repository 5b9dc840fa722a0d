// Kelvaro: the desktop program. Starts on the desktop's window system and
// sound device, runs the main window until it closes, and returns 0; with no
// window system to show it on, says so in one line and returns 1. --version
// and --help answer without a window system; other arguments are refused.
#include "app/KelvaroSession.h"
#include "platform/backend/sdl/NoDisplayError.h"
#include "platform/backend/sdl/SdlDisplay.h"
#include "platform/media/SdlAudioDevice.h"
#include "platform/win/WindowSystem.h"

#include <iostream>
#include <memory>
#include <string_view>

// KELVARO_VERSION comes from the project's version in the top CMakeLists.txt.
static constexpr std::string_view Usage =
    "Usage: kelvaro [--help | --version]\n"
    "\n"
    "Type or paste Chinese into the upper box and press Ctrl+Enter: every character\n"
    "comes back with its Cantonese readings (Jyutping), one row per reading with a\n"
    "play picture. Ctrl+P speaks the text, Ctrl+K clears both boxes.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the program's version and exit\n"
    "\n"
    "The dictionary, sounds, pictures and skin are read from the program folder,\n"
    "the folder of the kelvaro executable.\n";

// Answers --help and --version; returns the exit status, or -1 to start the window.
static int AnswerCommandLine(int argc, char** argv) {
  if (argc == 1) return -1;
  const std::string_view option = argv[1];
  const bool help = option == "--help" || option == "-h", version = option == "--version";
  if (argc > 2 || !(help || version)) {
    std::cerr << "kelvaro: unknown argument '" << argv[help || version ? 2 : 1] << "'; try 'kelvaro --help'\n";
    return 2;
  }
  std::cout << (help ? Usage : "kelvaro " KELVARO_VERSION "\n");
  return 0;
}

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

int main(int argc, char** argv) {
  if (const int status = AnswerCommandLine(argc, argv); status >= 0) return status;
  const std::unique_ptr<TSdlDisplay> display = OpenDisplay();
  if (!display) return 1;
  TWindowSystem windowSystem(*display);
  TSdlAudioDevice audio;  // without a sound device it says so once and plays silently
  TKelvaroSession session(audio);
  if (session.CreateMainForm()) session.Run();
  return 0;
}
