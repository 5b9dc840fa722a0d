// TCollection: an owned, ordered list of items of one TCollectionItem class,
// stored in property streams as a collection value ("Skins = <item ... end>").
// An item created with a collection joins it and is destroyed with it;
// destroying an item removes it from its collection. Assign copies the items
// of another collection (same item class or one Assign-compatible with it).
#pragma once

#include "platform/framework/Persistent.h"

#include <string>
#include <vector>

class TCollection;

class TCollectionItem : public TPersistent {
  DECLARE_CLASS(TCollectionItem, TPersistent)

public:
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;

  TCollection* Collection() const { return FCollection; }
  void SetCollection(TCollection* collection);
  int Index() const;
  void SetIndex(int index);
  virtual std::string DisplayName() const { return std::string(ClassName()); }

private:
  TCollection* FCollection = nullptr;
};

class TCollection : public TPersistent {
  DECLARE_CLASS(TCollection, TPersistent)

public:
  // `itemClass` must be a creatable TCollectionItem class.
  explicit TCollection(const TClassInfo& itemClass);
  ~TCollection() override;

  const TClassInfo& ItemClass() const { return *FItemClass; }
  int Count() const { return int(FItems.size()); }
  // The item at `index`; null outside 0..Count()-1.
  TCollectionItem* Items(int index) const;
  TCollectionItem* Add();
  void Delete(int index);
  void Clear();
  void Assign(const TPersistent* source) override;

private:
  friend class TCollectionItem;
  const TClassInfo* FItemClass;
  std::vector<TCollectionItem*> FItems;
};
