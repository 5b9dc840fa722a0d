/*
 * Sub-items are the item's owned components: Add creates them with the item as owner, Items reads
 * them back by index, and Click runs the handler except on separators.
 */
#include "frame/MenuItem.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuCustomItem)

TLuCustomItem::TLuCustomItem(TComponent* owner) : TComponent(owner) {}

TLuCustomItem* TLuCustomItem::Items(int index) const {
  // An out-of-range index yields null. The cast relies on every owned component being a
  // TLuCustomItem.
  if (index < 0 || index >= Count()) return nullptr;
  return static_cast<TLuCustomItem*>(Components(index));
}

TLuCustomItem* TLuCustomItem::Add(const std::u16string& caption, int imageIndex) {
  auto* item = new TLuCustomItem(this);
  item->SetCaption(caption);
  item->SetImageIndex(imageIndex);
  return item;
}

void TLuCustomItem::Click() {
  if (!IsSeparator()) OnClick(this);
}
