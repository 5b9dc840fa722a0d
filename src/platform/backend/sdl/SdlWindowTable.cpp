/*
 * Owns each native window under the core handle it shows, and keeps a second map from SDL's window
 * id to that handle, so an event's window id reaches the native window in two lookups. Add and
 * Remove change both maps together so they stay in step.
 */
#include "platform/backend/sdl/SdlWindowTable.h"

#include <stdexcept>
#include <string>

TSdlNativeWindow& TSdlWindowTable::Add(std::unique_ptr<TSdlNativeWindow> window) {
  HWND handle = window->Handle();
  // Checked before either map changes, so a refused window leaves the table as it was and is
  // destroyed with the argument.
  if (FByHandle.contains(handle))
    throw std::invalid_argument("Window " + std::to_string(handle) + " has a native window already");
  FHandleBySdlId[window->SdlId()] = handle;
  return *FByHandle.emplace(handle, std::move(window)).first->second;
}

void TSdlWindowTable::Remove(HWND handle) {
  auto found = FByHandle.find(handle);
  if (found == FByHandle.end()) return;
  // The id entry is erased first, while the window still exists to report its id.
  FHandleBySdlId.erase(found->second->SdlId());
  FByHandle.erase(found);
}

TSdlNativeWindow* TSdlWindowTable::Find(HWND handle) const {
  auto found = FByHandle.find(handle);
  return found == FByHandle.end() ? nullptr : found->second.get();
}

TSdlNativeWindow* TSdlWindowTable::FindBySdlId(uint32_t sdlId) const {
  auto found = FHandleBySdlId.find(sdlId);
  return found == FHandleBySdlId.end() ? nullptr : Find(found->second);
}

std::vector<SDL_Window*> TSdlWindowTable::SdlWindows() const {
  std::vector<SDL_Window*> windows;
  // The windows come out in handle order, because the map is sorted by handle.
  for (const auto& [handle, window] : FByHandle) windows.push_back(window->SdlWindow());
  return windows;
}
