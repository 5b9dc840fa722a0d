#include "skin/objects/SkinObject.h"
#include "skin/objects/SkinObjectRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TLuSkinObject* Child(TLuSkinObject& parent, const std::string& name, TLuKind kind = skNone) {
  auto child = new TLuSkinObject(&parent);
  child->SetName(name);
  child->SetKind(kind);
  return child;
}

}  // namespace

TEST(SkinObjectTreeTest, FindByNameIgnoresCaseAndSearchesDepthFirst) {
  TLuSkinObject root(nullptr);
  root.SetName("Button");
  TLuSkinObject* frame = Child(root, "Frame");
  TLuSkinObject* deepFace = Child(*frame, "Face");
  Child(root, "face");
  EXPECT_EQ(root.FindObjectByName("BUTTON"), &root);
  EXPECT_EQ(root.FindObjectByName("face"), deepFace);
  EXPECT_EQ(root.FindObjectByName("Missing"), nullptr);
}

TEST(SkinObjectTreeTest, ClassLookupIsExactAndKeepsTableOrder) {
  EXPECT_EQ(GetSkinObjectClass("TLuSkinObject"), &TLuSkinObject::StaticClass());
  EXPECT_EQ(GetSkinObjectClass("tluskinobject"), nullptr);
  ASSERT_FALSE(RegisteredSkinObjects().empty());
  EXPECT_EQ(RegisteredSkinObjects().front(), &TLuSkinObject::StaticClass());
}
