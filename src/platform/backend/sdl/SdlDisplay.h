// TSdlDisplay: the backend that shows the core's windows on the desktop
// through SDL2 (X11 or Wayland). One borderless SDL window per native window;
// our frame paints caption and borders. On X11, Xlib adds what SDL lacks:
// window shapes, raising without focus, screen capture, animated cursors the
// server runs by itself and the notification-area icon; elsewhere these quietly do nothing (no shape, an
// empty capture, no tray icon).
//
// Construction throws ENoDisplayError when there is no window system to talk
// to. Operations on a handle without a native window are ignored.
#pragma once

#include "platform/backend/sdl/SdlCursorCache.h"
#include "platform/backend/sdl/SdlEventTranslator.h"
#include "platform/backend/sdl/SdlVideoSession.h"
#include "platform/backend/sdl/SdlWindowTable.h"
#include "platform/win/Display.h"

#include <memory>

class TX11Connection;
class TX11Tray;

class TSdlDisplay : public TDisplay {
public:
  TSdlDisplay();
  ~TSdlDisplay() override;

  // At most this many events are handed on per PumpEvents call, so a sink
  // that keeps causing new events cannot hold the caller forever.
  static constexpr int MAX_EVENTS_PER_PUMP = 256;

  std::string Name() const override;
  TSize ScreenSize() const override;

  void CreateNativeWindow(HWND window, const TNativeWindowInfo& info) override;
  void DestroyNativeWindow(HWND window) override;
  void SetNativeBounds(HWND window, const TRect& bounds) override;
  void ShowNativeWindow(HWND window, bool visible) override;
  void SetNativeTopMost(HWND window, bool topMost) override;
  void RaiseNativeWindow(HWND window) override;
  void SetNativeShape(HWND window, const TRegion* shape) override;
  void SetNativeTitle(HWND window, const std::u16string& title) override;
  void SetNativeIcon(HWND window, const TIconImage& icon) override;
  void ActivateNativeWindow(HWND window) override;
  void PresentNativeWindow(HWND window, const TSurface& pixels, const TRegion& dirty) override;

  void PumpEvents(TInputSink& sink, int timeoutMs) override;
  void WakeUp() override;
  uint64_t TickCount() const override;

  TPoint CursorPos() const override;
  void SetMouseCapture(bool captured) override;
  void SetCursorImage(const TIconImage& image) override;
  // On X11 the server runs it (see X11AnimatedCursor.h); elsewhere false.
  bool AnimateCursor(const std::vector<TIconImage>& steps, const std::vector<uint32_t>& stepMs) override;
  void StartTextInput(const TRect& caretScreen) override;
  void StopTextInput() override;

  std::optional<std::u16string> ClipboardText() const override;
  void SetClipboardText(const std::u16string& text) override;

  TSurface CaptureScreen(const TRect& area) override;
  bool AddTrayIcon(uint32_t id, const TIconImage& icon, const std::u16string& tip) override;
  bool ModifyTrayIcon(uint32_t id, const TIconImage* icon, const std::u16string* tip) override;
  bool RemoveTrayIcon(uint32_t id) override;

private:
  // Declared in the order of construction; destroyed the other way round.
  TSdlVideoSession FSession;
  std::unique_ptr<TX11Connection> FX11;  // null when SDL does not run on X11
  std::unique_ptr<TX11Tray> FTray;       // null likewise
  TSdlWindowTable FWindows;
  TSdlCursorCache FCursors;
  TSdlEventTranslator FTranslator;
};
