// TSdlNativeWindow: the SDL window that shows one top-level window of the
// core. It has no decorations of its own (our frame paints them), starts
// hidden, and shows the pixels the core presents. Bounds are screen pixels.
#pragma once

#include "platform/gfx/Icon.h"
#include "platform/win/Display.h"

#include <cstdint>

struct SDL_Window;

class TSdlNativeWindow {
public:
  TSdlNativeWindow(HWND handle, const TNativeWindowInfo& info);  // throws ESdlError
  ~TSdlNativeWindow();
  TSdlNativeWindow(const TSdlNativeWindow&) = delete;
  TSdlNativeWindow& operator=(const TSdlNativeWindow&) = delete;

  HWND Handle() const { return FHandle; }
  SDL_Window* SdlWindow() const { return FWindow; }
  uint32_t SdlId() const;  // SDL's window id, as events name the window
  TPoint Position() const;  // where the window is on the screen now

  void SetBounds(const TRect& bounds);
  void Show(bool visible);
  void SetTopMost(bool topMost);
  void Raise();
  void Activate();
  void SetShape(const TRegion* shape);
  void SetTitle(const std::u16string& title);
  void SetIcon(const TIconImage& icon);
  void Present(const TSurface& pixels, const TRegion& dirty);

private:
  HWND FHandle;
  SDL_Window* FWindow;
};
