// TTray: notification-area icons (Shell_NotifyIcon). Each icon belongs to a
// window; a click on it (a left double click or a right click) posts the
// icon's callback message to that window with wParam = the icon's id and
// lParam = WM_LBUTTONDBLCLK or WM_RBUTTONUP (plus WM_RBUTTONDOWN before it).
// Icons of a destroyed window are removed.
#pragma once

#include "platform/win/Display.h"
#include "platform/win/WinStructs.h"

#include <vector>

class TWindowSystem;

class TTray {
public:
  explicit TTray(TWindowSystem& system) : FSystem(system) {}
  ~TTray();

  bool ShellNotifyIcon(DWORD command, const NOTIFYICONDATA& data);
  void Clicked(uint32_t displayId, TMouseButton button, bool doubleClick);
  void Forget(HWND window);

private:
  struct TIcon {
    HWND Window = 0;
    UINT Id = 0;
    UINT CallbackMessage = 0;
    uint32_t DisplayId = 0;
  };
  TIcon* Find(HWND window, UINT id);
  bool Add(const NOTIFYICONDATA& data);
  bool Modify(TIcon& icon, const NOTIFYICONDATA& data);

  TWindowSystem& FSystem;
  std::vector<TIcon> FIcons;
  uint32_t FNextDisplayId = 1;
};
