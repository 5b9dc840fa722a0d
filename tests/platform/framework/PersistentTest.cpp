/*
 * Checks TPersistent::Assign and TCollection. Assign between unrelated classes fails with an
 * EConvertError that names both classes. A collection creates, orders, removes and copies items of
 * the one item class it was made with. TNamedItem copies its Label from another TNamedItem and
 * passes every other source to the base class, which is how the labels get copied in
 * TCollection::Assign.
 */
#include "platform/framework/Collection.h"
#include "platform/framework/Published.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TNamedItem : public TCollectionItem {
  DECLARE_CLASS(TNamedItem, TCollectionItem)

public:
  using TCollectionItem::TCollectionItem;
  std::string Label;
  // Only a TNamedItem source is handled here; any other source, null included, goes to the base
  // class.
  void Assign(const TPersistent* source) override {
    if (auto item = dynamic_cast<const TNamedItem*>(source)) {
      Label = item->Label;
      return;
    }
    TCollectionItem::Assign(source);
  }
};

DEFINE_CLASS(TNamedItem)

}  // namespace

// A null source is named "nil" in the message.
TEST(PersistentTest, AssigningUnrelatedObjectsFailsWithBothClassNames) {
  TPersistent target;
  TNamedItem source(nullptr);
  try {
    target.Assign(&source);
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "Cannot assign a TNamedItem to a TPersistent");
  }
  try {
    target.Assign(nullptr);
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "Cannot assign a nil to a TPersistent");
  }
}

TEST(CollectionTest, ItemsJoinAndLeaveTheirCollection) {
  TCollection collection(TNamedItem::StaticClass());
  auto first = static_cast<TNamedItem*>(collection.Add());
  auto second = static_cast<TNamedItem*>(collection.Add());
  first->Label = "first";
  second->Label = "second";
  EXPECT_EQ(collection.Count(), 2);
  EXPECT_EQ(second->Index(), 1);
  second->SetIndex(0);
  EXPECT_EQ(collection.Items(0), second);
  // An index past the end gives nullptr rather than throwing.
  EXPECT_EQ(collection.Items(2), nullptr);
  // Deleting an item takes it out of its collection.
  delete second;
  EXPECT_EQ(collection.Count(), 1);
  collection.Delete(5);  // out of range: nothing happens
  EXPECT_EQ(collection.Count(), 1);

  TCollection copy(TNamedItem::StaticClass());
  copy.Add();
  // Assign replaces the target's existing blank item instead of appending, so the count matches
  // the source's one item.
  copy.Assign(&collection);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(static_cast<TNamedItem*>(copy.Items(0))->Label, "first");
  // Assigning a collection to itself leaves its items in place.
  copy.Assign(&copy);
  EXPECT_EQ(copy.Count(), 1);
  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
}

// The item class must be a collection item class; plain TPersistent is refused when the collection
// is built.
TEST(CollectionTest, RefusesItemClassesThatAreNoItems) {
  EXPECT_THROW(TCollection{TPersistent::StaticClass()}, Exception);
}
