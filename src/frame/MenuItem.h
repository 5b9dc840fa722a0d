// TLuCustomItem: one entry of the toolkit's menus, and the tree they form:
// a caption ("-" for a separator), a glyph of the system-menu image list
// (-1: none), the text of its shortcut, and the handler a click runs. The
// root of a tree is the menu itself; it carries whether it is the tray menu.
// The window that shows a tree comes with the popup menus; until then a
// tree is built, inspected and clicked from code.
#pragma once

#include "platform/framework/Component.h"
#include "platform/framework/Event.h"

#include <string>

class TLuCustomItem : public TComponent {
  DECLARE_CLASS(TLuCustomItem, TComponent)

public:
  explicit TLuCustomItem(TComponent* owner);

  const std::u16string& Caption() const { return FCaption; }
  void SetCaption(const std::u16string& caption) { FCaption = caption; }
  bool IsSeparator() const { return FCaption == u"-"; }
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int index) { FImageIndex = index; }
  const std::u16string& ShortCutText() const { return FShortCutText; }
  void SetShortCutText(const std::u16string& text) { FShortCutText = text; }
  bool IsTrayMenu() const { return FTrayMenu; }
  void SetTrayMenu(bool tray) { FTrayMenu = tray; }

  // The sub-items are the components the item owns, in order.
  int Count() const { return ComponentCount(); }
  TLuCustomItem* Items(int index) const;
  // A new sub-item at the end.
  TLuCustomItem* Add(const std::u16string& caption, int imageIndex = -1);

  // Runs OnClick (sender: this item); a separator does nothing.
  void Click();
  TNotifyEvent OnClick;

private:
  std::u16string FCaption;
  int FImageIndex = -1;
  std::u16string FShortCutText;
  bool FTrayMenu = false;
};
