// TX11TrayIcon: one notification-area icon on X11. A small window of ours is
// handed to the desktop's system tray by the XEmbed system-tray protocol; the
// tray manager adopts it, and we paint the icon over the tray's background.
// A right click, or a left double click, on it is reported to the sink.
#pragma once

#include "platform/gfx/Icon.h"
#include "platform/win/Display.h"

#include <cstdint>
#include <memory>
#include <string>

struct _XDisplay;
union _XEvent;

class TX11TrayIcon {
public:
  // Null when no tray manager runs on the default screen, or it vanished
  // while we asked it to dock the icon.
  static std::unique_ptr<TX11TrayIcon> Dock(_XDisplay* display, uint32_t id, const TIconImage& icon,
                                            const std::u16string& tip);
  ~TX11TrayIcon();
  TX11TrayIcon(const TX11TrayIcon&) = delete;
  TX11TrayIcon& operator=(const TX11TrayIcon&) = delete;

  void SetIcon(const TIconImage& icon);
  void SetTip(const std::u16string& tip);
  // Handles an event for this icon's window; false when it is for another window.
  bool HandleEvent(const _XEvent& event, TInputSink& sink);

private:
  TX11TrayIcon(_XDisplay* display, unsigned long window, uint32_t id, const TIconImage& icon);
  void Paint();
  void Clicked(unsigned button, unsigned long time, TInputSink& sink);

  _XDisplay* FDisplay;
  unsigned long FWindow;
  uint32_t FId;
  TIconImage FIcon;
  bool FHasLeftPress = false;
  unsigned long FLeftPressTime = 0;  // X server time of the last left press
};
