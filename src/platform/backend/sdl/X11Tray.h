// TX11Tray: the notification-area icons of the program on X11, by id (at most
// one icon per id). While any icon exists, SDL is asked to pass X events on
// (SDL_SYSWMEVENT) so that the icons' windows hear their clicks and exposures.
#pragma once

#include "platform/backend/sdl/X11TrayIcon.h"

#include <map>

class TX11Tray {
public:
  explicit TX11Tray(_XDisplay* display);
  ~TX11Tray();
  TX11Tray(const TX11Tray&) = delete;
  TX11Tray& operator=(const TX11Tray&) = delete;

  // False when the id is taken or no tray manager takes the icon.
  bool Add(uint32_t id, const TIconImage& icon, const std::u16string& tip);
  // Null arguments keep what the icon has. False for an unknown id.
  bool Modify(uint32_t id, const TIconImage* icon, const std::u16string* tip);
  bool Remove(uint32_t id);
  // Passes an X event to the icon whose window it names.
  void HandleEvent(const _XEvent& event, TInputSink& sink);

private:
  void ListenToX11Events();

  _XDisplay* FDisplay;
  std::map<uint32_t, std::unique_ptr<TX11TrayIcon>> FIcons;
};
