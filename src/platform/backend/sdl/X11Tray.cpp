/*
 * Holds the tray icons by id and forwards X events to them. SDL's delivery of raw X events is on
 * only while at least one icon exists, and Add, Remove and the destructor switch it after each
 * change.
 */
#include "platform/backend/sdl/X11Tray.h"

#include <SDL.h>

TX11Tray::TX11Tray(_XDisplay* display) : FDisplay(display) {}

TX11Tray::~TX11Tray() {
  // The icons are destroyed first, so the call below sees an empty map and switches SDL_SYSWMEVENT
  // off.
  FIcons.clear();
  ListenToX11Events();
}

bool TX11Tray::Add(uint32_t id, const TIconImage& icon, const std::u16string& tip) {
  if (FIcons.contains(id)) return false;
  // The id is checked first, so a taken id never creates an X window.
  std::unique_ptr<TX11TrayIcon> docked = TX11TrayIcon::Dock(FDisplay, id, icon, tip);
  if (!docked) return false;
  FIcons.emplace(id, std::move(docked));
  ListenToX11Events();
  return true;
}

bool TX11Tray::Modify(uint32_t id, const TIconImage* icon, const std::u16string* tip) {
  auto found = FIcons.find(id);
  if (found == FIcons.end()) return false;
  if (icon != nullptr) found->second->SetIcon(*icon);
  if (tip != nullptr) found->second->SetTip(*tip);
  // Modify leaves the number of icons unchanged, so event delivery needs no update here.
  return true;
}

bool TX11Tray::Remove(uint32_t id) {
  if (FIcons.erase(id) == 0) return false;
  ListenToX11Events();
  return true;
}

void TX11Tray::HandleEvent(const _XEvent& event, TInputSink& sink) {
  for (auto& [id, icon] : FIcons)
    if (icon->HandleEvent(event, sink)) return;
}

void TX11Tray::ListenToX11Events() {
  // Every X event becomes an extra SDL event while this is on, so only while needed.
  SDL_EventState(SDL_SYSWMEVENT, FIcons.empty() ? SDL_DISABLE : SDL_ENABLE);
}
