// TMemoContextMenu: the memo's right-click menu, a small popup window of its
// own in the classic look: a raised frame, one row per command, separators,
// the command under the pointer highlighted, commands that do not apply
// greyed out and inert.
//
// While open the menu holds the mouse capture: releasing the button over a
// command runs it, a press anywhere outside closes the menu. The memo keeps
// the keyboard focus and hands its keys to the menu (HandleKey): Up and Down
// move the highlight, Enter runs the highlighted command, Escape closes, and
// a command's access letter (marked with '&') runs it. A command runs after
// the menu has closed, so it may open the menu again.
#pragma once

#include "platform/gfx/DC.h"
#include "platform/gfx/Font.h"
#include "platform/win/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

struct TMemoMenuItem {
  std::u16string Caption;  // empty: a separator
  bool Enabled = true;
  std::function<void()> Action;
};

class TMemoContextMenu {
public:
  TMemoContextMenu();
  ~TMemoContextMenu();
  TMemoContextMenu(const TMemoContextMenu&) = delete;
  TMemoContextMenu& operator=(const TMemoContextMenu&) = delete;

  // Opens the menu with its top-left corner at `screen` (moved to stay on the screen).
  void Popup(HWND owner, TPoint screen, std::vector<TMemoMenuItem> items);
  void Close();
  bool IsOpen() const { return FWindow != 0; }
  HWND Handle() const { return FWindow; }
  // A key pressed while the menu is open; true when the menu used it.
  bool HandleKey(int virtualKey);

  const std::vector<TMemoMenuItem>& Items() const { return FItems; }
  // Where item `index` lies in the menu's client area.
  TRect ItemRect(int index) const;
  int HotItem() const { return FHot; }

private:
  static LRESULT Procedure(TMemoContextMenu& menu, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void MouseMoved(TPoint client);
  void ButtonDown(TPoint client);
  void ButtonUp(TPoint client);
  void Paint(TDC& dc) const;
  void PaintItem(TDC& dc, int index) const;
  int ItemAt(TPoint client) const;
  int ItemHeight(int index) const;
  TSize MenuSize() const;
  bool IsChoosable(int index) const;
  void SetHot(int index);
  void MoveHot(int step);
  void Choose(int index);
  int AccessItem(int virtualKey) const;

  HFONT FFont;
  std::vector<TMemoMenuItem> FItems;
  HWND FWindow = 0;
  int FHot = -1;
};
