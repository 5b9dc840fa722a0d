/*
 * Links items to collections through TCollectionItem::SetCollection. Every join and leave goes
 * through it: an item's constructor adds it and its destructor removes it. The collection creates
 * items with its item class's factory, passing itself as owner, and destroys them with delete.
 * Each item then unlinks itself, which keeps FItems consistent.
 */
#include "platform/framework/Collection.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/Published.h"

#include <algorithm>

DEFINE_CLASS(TCollectionItem)
DEFINE_CLASS(TCollection)

TCollection* AsCollection(TObject* owner) { return dynamic_cast<TCollection*>(owner); }

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == FCollection) return;
  // Leaving the old list before joining the new one keeps an item in at most one collection.
  if (FCollection) std::erase(FCollection->FItems, this);
  FCollection = collection;
  if (FCollection) FCollection->FItems.push_back(this);
}

int TCollectionItem::Index() const {
  if (!FCollection) return -1;
  auto& items = FCollection->FItems;
  // The item is always found while FCollection is set, since SetCollection keeps FCollection and
  // FItems in step.
  return int(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index) {
  if (!FCollection) return;
  auto& items = FCollection->FItems;
  // Clamped: with 3 items, SetIndex(7) moves the item to 2.
  index = std::clamp(index, 0, int(items.size()) - 1);
  items.erase(items.begin() + Index());
  items.insert(items.begin() + index, this);
}

TCollection::TCollection(const TClassInfo& itemClass) : FItemClass(&itemClass) {
  // Checking here lets Add static_cast whatever the factory creates.
  if (!itemClass.InheritsFrom(TCollectionItem::StaticClass()))
    throw Exception(std::string(itemClass.ClassName()) + " is not a collection item class");
}

TCollection::~TCollection() { Clear(); }

TCollectionItem* TCollection::Items(int index) const {
  return index >= 0 && index < Count() ? FItems[size_t(index)] : nullptr;
}

TCollectionItem* TCollection::Add() {
  auto item = static_cast<TCollectionItem*>(FItemClass->CreateInstance(this));
  // Joining here covers an item class whose constructor did not pass the collection on.
  if (item->Collection() != this) item->SetCollection(this);
  return item;
}

// An out-of-range index gives null from Items, and deleting null does nothing.
void TCollection::Delete(int index) { delete Items(index); }

void TCollection::Clear() {
  while (!FItems.empty()) delete FItems.back();
}

void TCollection::Assign(const TPersistent* source) {
  auto other = dynamic_cast<const TCollection*>(source);
  if (!other) return TPersistent::Assign(source);
  // Assigning a collection to itself returns early, because Clear would destroy the source items
  // before they are copied.
  if (other == this) return;
  Clear();
  // Each copy is a new item of this collection's item class, filled by that item's Assign.
  for (TCollectionItem* item : other->FItems) Add()->Assign(item);
}
