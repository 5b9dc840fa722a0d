// TSdlWindowTable: the native windows by the core's handle, and the way back
// from SDL's window id (which events carry) to the handle. Unknown handles
// and ids find nothing.
#pragma once

#include "platform/backend/sdl/SdlNativeWindow.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class TSdlWindowTable {
public:
  // Throws std::invalid_argument when the handle has a native window already.
  TSdlNativeWindow& Add(std::unique_ptr<TSdlNativeWindow> window);
  void Remove(HWND handle);
  TSdlNativeWindow* Find(HWND handle) const;
  TSdlNativeWindow* FindBySdlId(uint32_t sdlId) const;
  std::vector<SDL_Window*> SdlWindows() const;

private:
  std::map<HWND, std::unique_ptr<TSdlNativeWindow>> FByHandle;
  std::unordered_map<uint32_t, HWND> FHandleBySdlId;
};
