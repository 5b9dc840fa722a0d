/*
 * Maps Shell_NotifyIcon commands onto icons shown by the display. Each entry links a (window, id)
 * pair to a display id taken from a counter, and the display side only ever sees that display id.
 * Display clicks come back through Clicked, which turns them into posted callback messages. Forget
 * and the destructor remove the display icons of entries that go away.
 */
#include "platform/win/Tray.h"

#include "platform/win/Messages.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>

namespace {

std::u16string TipOf(const NOTIFYICONDATA& data) {
  // Counts up to the first zero, but never past the array's end. A tip with no terminator
  // therefore yields the whole array.
  const size_t max = sizeof(data.szTip) / sizeof(data.szTip[0]);
  size_t length = 0;
  while (length < max && data.szTip[length] != 0) ++length;
  return std::u16string(data.szTip, length);
}

}  // namespace

// Takes back every display icon still registered when the tray itself goes away.
TTray::~TTray() {
  for (const TIcon& icon : FIcons) FSystem.Display().RemoveTrayIcon(icon.DisplayId);
}

TTray::TIcon* TTray::Find(HWND window, UINT id) {
  auto it = std::find_if(FIcons.begin(), FIcons.end(), [&](const TIcon& i) { return i.Window == window && i.Id == id; });
  return it == FIcons.end() ? nullptr : &*it;
}

// Looks up the (hWnd, uID) pair once. NIM_ADD fails when the pair already exists, NIM_MODIFY and
// NIM_DELETE fail when it does not, and any other command fails.
bool TTray::ShellNotifyIcon(DWORD command, const NOTIFYICONDATA& data) {
  TIcon* icon = Find(data.hWnd, data.uID);
  switch (command) {
    case NIM_ADD: return icon == nullptr && Add(data);
    case NIM_MODIFY: return icon != nullptr && Modify(*icon, data);
    case NIM_DELETE: {
      if (icon == nullptr) return false;
      const uint32_t displayId = icon->DisplayId;
      // Erases by display id, which is unique per entry. The result is the display's removal
      // result.
      std::erase_if(FIcons, [displayId](const TIcon& i) { return i.DisplayId == displayId; });
      return FSystem.Display().RemoveTrayIcon(displayId);
    }
    default: return false;
  }
}

bool TTray::Add(const NOTIFYICONDATA& data) {
  // An icon is accepted only for a window that currently exists.
  if (FSystem.Find(data.hWnd) == nullptr) return false;
  // The image is copied only when NIF_ICON is set and hIcon holds one; otherwise an empty image is
  // used. The same rule applies to the tip with NIF_TIP.
  const TIconImage image = (data.uFlags & NIF_ICON) && data.hIcon ? *data.hIcon : TIconImage{};
  const std::u16string tip = (data.uFlags & NIF_TIP) ? TipOf(data) : std::u16string();
  // The id is consumed even if the display refuses the icon, and it is never reused.
  const uint32_t displayId = FNextDisplayId++;
  if (!FSystem.Display().AddTrayIcon(displayId, image, tip)) return false;
  // Without NIF_MESSAGE, the callback message stays 0, and Clicked then ignores this icon.
  FIcons.push_back({data.hWnd, data.uID, (data.uFlags & NIF_MESSAGE) ? data.uCallbackMessage : 0, displayId});
  return true;
}

// Changes the callback message only under NIF_MESSAGE. It passes null for the image when NIF_ICON
// is clear or hIcon is empty.
bool TTray::Modify(TIcon& icon, const NOTIFYICONDATA& data) {
  if (data.uFlags & NIF_MESSAGE) icon.CallbackMessage = data.uCallbackMessage;
  const bool newImage = (data.uFlags & NIF_ICON) && data.hIcon;
  // The tip is always read, but it is passed on only when NIF_TIP is set.
  const std::u16string tip = TipOf(data);
  return FSystem.Display().ModifyTrayIcon(icon.DisplayId, newImage ? data.hIcon.get() : nullptr,
                                          (data.uFlags & NIF_TIP) ? &tip : nullptr);
}

// Clicks on icons that are unknown or have no callback message post nothing.
void TTray::Clicked(uint32_t displayId, TMouseButton button, bool doubleClick) {
  auto it = std::find_if(FIcons.begin(), FIcons.end(), [displayId](const TIcon& i) { return i.DisplayId == displayId; });
  if (it == FIcons.end() || it->CallbackMessage == 0) return;
  // Copies the entry so the lambda does not hold an iterator into FIcons.
  const TIcon icon = *it;
  const auto notify = [&](UINT mouseMessage) {
    FSystem.PostMessage(icon.Window, icon.CallbackMessage, icon.Id, LPARAM(mouseMessage));
  };
  // A left double click posts WM_LBUTTONDBLCLK then WM_LBUTTONUP. A right click posts
  // WM_RBUTTONDOWN then WM_RBUTTONUP. A single left click posts WM_LBUTTONDOWN then WM_LBUTTONUP.
  // Any other button posts nothing.
  if (button == TMouseButton::Left && doubleClick) {
    notify(WM_LBUTTONDBLCLK);
    notify(WM_LBUTTONUP);
  } else if (button == TMouseButton::Right) {
    notify(WM_RBUTTONDOWN);
    notify(WM_RBUTTONUP);
  } else if (button == TMouseButton::Left) {
    notify(WM_LBUTTONDOWN);
    notify(WM_LBUTTONUP);
  }
}

// Removes the display icons first and then erases the entries of the window.
void TTray::Forget(HWND window) {
  for (const TIcon& icon : FIcons)
    if (icon.Window == window) FSystem.Display().RemoveTrayIcon(icon.DisplayId);
  std::erase_if(FIcons, [window](const TIcon& i) { return i.Window == window; });
}
