// TSdlEventTranslator: hands one SDL event to the core as TInputSink calls.
// Mouse positions become screen pixels, keys Win32 virtual-key codes with the
// modifier state, text and compositions UTF-16, window events the core's
// handles. X events go to the notification-area icons. Events for windows
// that no longer exist are dropped (mouse events keep the real position).
#pragma once

#include "platform/backend/sdl/SdlWindowTable.h"

union SDL_Event;
class TX11Tray;

class TSdlEventTranslator {
public:
  // `tray` may be null (no notification area on this window system).
  TSdlEventTranslator(const TSdlWindowTable& windows, TX11Tray* tray) : FWindows(windows), FTray(tray) {}

  // Frees what the event owns (long compositions) whether or not it is delivered.
  void Deliver(const SDL_Event& event, TInputSink& sink) const;

private:
  TPoint ScreenPoint(uint32_t sdlWindowId, int x, int y) const;
  void DeliverMouseButton(const SDL_Event& event, TInputSink& sink) const;
  void DeliverMouseWheel(const SDL_Event& event, TInputSink& sink) const;
  void DeliverWindowEvent(const SDL_Event& event, TInputSink& sink) const;
  void DeliverSystemEvent(const SDL_Event& event, TInputSink& sink) const;

  const TSdlWindowTable& FWindows;
  TX11Tray* FTray;
};
