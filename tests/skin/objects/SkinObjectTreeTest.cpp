/*
 * Checks the TLuSkinObject tree. Children belong to the object passed to their constructor, and
 * searches by name, kind and point go depth first. Setters called on a root push bitmaps, state,
 * painting control and charset down to every descendant. CreateCopy builds a new object of the
 * same registered class, with its stored look and copied children but fresh run-time state. A
 * class missing from the skin-object registry gives no copy. The painting control records which
 * objects asked to be invalidated.
 */
#include "skin/objects/BitmapObjects.h"
#include "skin/objects/SkinObject.h"
#include "skin/objects/SkinObjectRegistry.h"
#include "skin/objects/StateObjects.h"

#include "SkinObjectFixtures.h"

#include "platform/framework/Published.h"

#include <gtest/gtest.h>

#include <memory>

// A skin-object class no skin may name.
class TLuUnregisteredObject : public TLuSkinObject {
  DECLARE_CLASS(TLuUnregisteredObject, TLuSkinObject)
public:
  using TLuSkinObject::TLuSkinObject;
};
DEFINE_CLASS(TLuUnregisteredObject)

namespace {

// Kind skNone and empty bounds are the defaults, so the child has no area unless the test passes
// bounds.
TLuSkinObject* Child(TLuSkinObject& parent, const std::string& name, TLuKind kind = skNone, TRect bounds = {}) {
  auto child = new TLuSkinObject(&parent);
  child->SetName(name);
  child->SetKind(kind);
  child->SetBoundsRect(bounds);
  return child;
}

}  // namespace

TEST(SkinObjectTreeTest, FindByNameIgnoresCaseAndSearchesDepthFirst) {
  TLuSkinObject root(nullptr);
  root.SetName("Button");
  TLuSkinObject* frame = Child(root, "Frame");
  TLuSkinObject* deepFace = Child(*frame, "Face");
  Child(root, "face2");
  EXPECT_EQ(root.FindObjectByName("BUTTON"), &root);
  // "face" finds the Face nested under Frame before the root's later child face2. This shows the
  // search is depth first and needs the whole name, not a prefix.
  EXPECT_EQ(root.FindObjectByName("face"), deepFace);
  EXPECT_EQ(root.FindObjectByName("Missing"), nullptr);
}

TEST(SkinObjectTreeTest, FindByKindTakesTheFirstDepthFirst) {
  TLuSkinObject root(nullptr);
  TLuSkinObject* caption = Child(root, "Caption", skCaption);
  TLuSkinObject* title = Child(*caption, "Title", skTitle);
  Child(root, "Title2", skTitle);
  // The root's own kind is skNone by default, and the search checks the object itself before its
  // children.
  EXPECT_EQ(root.FindObjectByKind(skNone), &root);
  EXPECT_EQ(root.FindObjectByKind(skTitle), title);
  EXPECT_EQ(root.FindObjectByKind(skClient), nullptr);
}

TEST(SkinObjectTreeTest, ObjectsOutsideTheRangeAreNone) {
  TLuSkinObject root(nullptr);
  TLuSkinObject* only = Child(root, "Only");
  EXPECT_EQ(root.Count(), 1);
  EXPECT_EQ(root.Objects(0), only);
  // Indices past the end, and negative ones, return null instead of failing.
  EXPECT_EQ(root.Objects(1), nullptr);
  EXPECT_EQ(root.Objects(-1), nullptr);
}

TEST(SkinObjectTreeTest, AddAndRemoveMoveOwnership) {
  TLuSkinObject first(nullptr), second(nullptr);
  TLuSkinObject* child = Child(first, "Child");
  // Add takes the child out of first's list as it joins second.
  second.Add(child);
  EXPECT_EQ(first.Count(), 0);
  EXPECT_EQ(child->Owner(), &second);
  // Remove only detaches the child and does not delete it, so the test deletes it itself.
  second.Remove(child);
  EXPECT_EQ(child->Owner(), nullptr);
  delete child;
}

// Point hits: left and top inclusive, right and bottom exclusive; the later
// of two overlapping children lies on top; a parent answers for the gaps.
TEST(SkinObjectTreeTest, FindByPointHitsTheTopmostVisibleObject) {
  TLuSkinObject root(nullptr);
  root.SetBoundsRect({0, 0, 100, 50});
  TLuSkinObject* lower = Child(root, "Lower", skNone, {10, 10, 40, 40});
  TLuSkinObject* upper = Child(root, "Upper", skNone, {30, 10, 60, 40});
  TLuSkinObject* hidden = Child(root, "Hidden", skNone, {70, 10, 90, 40});
  hidden->SetVisible(false);
  // A skTranparent strip along the bottom, which point searches pass over outside design mode.
  TLuSkinObject* glass = Child(root, "Glass", skTranparent, {0, 45, 100, 50});
  struct TCase {
    TPoint Point;
    TLuSkinObject* Expected;
  } cases[] = {
      {{10, 10}, lower}, {{35, 20}, upper}, {{60, 20}, &root}, {{80, 20}, &root}, {{99, 49}, &root},
      {{100, 20}, nullptr}, {{20, 50}, nullptr}, {{-1, 0}, nullptr},
  };
  // (60,20) is on Upper's exclusive right edge and (80,20) lies inside the hidden child, so both
  // fall to the root. (99,49) is inside Glass but still answers the root. (100,20) and (20,50) sit
  // on the root's exclusive edges and hit nothing.
  for (const TCase& c : cases)
    EXPECT_EQ(root.FindObjectByPoint(c.Point), c.Expected) << c.Point.X << "," << c.Point.Y;
  DesignMode = true;
  EXPECT_EQ(root.FindObjectByPoint({5, 46}), glass);
  DesignMode = false;
}

TEST(SkinObjectTreeTest, ClassLookupIsExactAndKeepsTableOrder) {
  // Lookup is exact: the same name in lower case is not found.
  EXPECT_EQ(GetSkinObjectClass("TLuSkinObject"), &TLuSkinObject::StaticClass());
  EXPECT_EQ(GetSkinObjectClass("tluskinobject"), nullptr);
  EXPECT_EQ(GetSkinObjectClass("TLuNoSuchObject"), nullptr);
  const std::vector<std::string_view> firstSeven = {"TLuSkinObject",   "TLuActiveObject", "TLuBitmapObject",
                                                    "TLuActiveBitmap", "TLuSystemButton", "TLuButtonObject",
                                                    "TLuTextObject"};
  // Only the first seven entries have a fixed order; more may follow them.
  ASSERT_GE(RegisteredSkinObjects().size(), firstSeven.size());
  for (size_t i = 0; i < firstSeven.size(); ++i) EXPECT_EQ(RegisteredSkinObjects()[i]->ClassName(), firstSeven[i]);
}

TEST(SkinObjectTreeTest, CreateCopyCopiesTheStoredLookAndTheChildrenButNotTheRunTimeState) {
  TLuBitmapList bitmaps;
  TLuActiveObject source(nullptr);
  source.SetName("Face");
  source.SetColor(clRed);
  source.SetActiveColor(clBlue);
  source.ActiveFont()->SetHeight(-20);
  source.SetKind(skCaption);
  source.SetAlign(saClient);
  source.SetMasked(false);
  source.SetDrawIfOwner(true);
  source.Font()->SetName("Arial");
  source.SetTextAlign(TLuTextAlign::taBottomRight);
  source.SetTextEffect(teShadow);
  source.SetTextMarginLeft(1);
  source.SetTextMarginRight(2);
  source.SetTextMarginTop(3);
  source.SetMarginLeft(4);
  source.SetMarginTop(5);
  source.SetMarginRight(6);
  source.SetMarginBottom(7);
  source.SetBitmaps(&bitmaps);
  Child(source, "Inner", skTitle, {1, 2, 3, 4});
  source.SetBoundsRect({10, 20, 110, 70});
  // Everything set from here on is run-time state, and none of it may reach the copy.
  source.SetText(u"Hello");
  source.SetState(ssHot);
  source.SetActive(true);
  source.SetVisible(false);
  source.SetEnabled(false);

  std::unique_ptr<TLuSkinObject> copy(TLuSkinObject::CreateCopy(&source, nullptr));
  ASSERT_NE(copy, nullptr);
  auto active = dynamic_cast<TLuActiveObject*>(copy.get());
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->Name(), "Face");
  EXPECT_EQ(active->Color(), clRed);
  EXPECT_EQ(active->ActiveColor(), clBlue);
  EXPECT_EQ(active->ActiveFont()->GetHeight(), -20);
  EXPECT_EQ(active->Kind(), skCaption);
  EXPECT_EQ(active->Align(), saClient);
  EXPECT_FALSE(active->Masked());
  EXPECT_TRUE(active->DrawIfOwner());
  EXPECT_EQ(active->Font()->GetName(), "Arial");
  EXPECT_EQ(active->TextAlign(), TLuTextAlign::taBottomRight);
  EXPECT_EQ(active->TextEffect(), teShadow);
  // Packs the three text margins into one number, 1*100 + 2*10 + 3 = 123, so one check covers all
  // three values and their order.
  EXPECT_EQ(active->TextMarginLeft() * 100 + active->TextMarginRight() * 10 + active->TextMarginTop(), 123);
  EXPECT_EQ(active->Margins(), (TRect{4, 5, 6, 7}));
  EXPECT_EQ(active->Bitmaps(), &bitmaps);
  EXPECT_EQ(active->BoundsRect(), (TRect{10, 20, 110, 70}));
  ASSERT_EQ(active->Count(), 1);
  // The copy's child is a new object, not the source's child shared between the two.
  EXPECT_NE(active->Objects(0), source.Objects(0));
  EXPECT_EQ(active->Objects(0)->Name(), "Inner");
  EXPECT_EQ(active->Objects(0)->Kind(), skTitle);

  EXPECT_EQ(active->Text(), u"");
  EXPECT_EQ(active->State(), ssNormal);
  EXPECT_FALSE(active->Active());
  EXPECT_TRUE(active->Visible());
  EXPECT_TRUE(active->Enabled());
  EXPECT_EQ(active->OldWidth(), 0);
}

TEST(SkinObjectTreeTest, CopyOfAnUnregisteredClassIsNone) {
  TLuUnregisteredObject source(nullptr);
  // An unregistered class copies to null, and so does a null source.
  EXPECT_EQ(TLuSkinObject::CreateCopy(&source, nullptr), nullptr);
  EXPECT_EQ(TLuSkinObject::CreateCopy(nullptr, nullptr), nullptr);
}

TEST(SkinObjectTreeTest, AssigningAnotherKindOfSourceFails) {
  TLuSkinObject object(nullptr);
  TFont font;
  // Assign accepts only skin objects; a font source raises EConvertError.
  EXPECT_THROW(object.Assign(&font), EConvertError);
}

TEST(SkinObjectTreeTest, RecursiveSettersReachEveryChild) {
  TLuSkinObject root(nullptr);
  TLuSkinObject* child = Child(root, "Child");
  TLuSkinObject* grandChild = Child(*child, "GrandChild");
  TLuBitmapList bitmaps;
  TPaintingControl control;
  root.SetBitmaps(&bitmaps);
  root.SetState(ssPressed);
  root.SetParentControl(&control);
  root.SetCharset(TFontCharset(134));
  // Each setter called once on the root has reached the child and the grandchild alike.
  for (TLuSkinObject* object : {&root, child, grandChild}) {
    EXPECT_EQ(object->Bitmaps(), &bitmaps);
    EXPECT_EQ(object->State(), ssPressed);
    EXPECT_EQ(object->ParentControl(), &control);
    EXPECT_EQ(object->Font()->GetCharset(), TFontCharset(134));
  }
}

// SetActive stops at an object already in the wanted state, so its subtree is not visited.
TEST(SkinObjectTreeTest, SetActiveStopsWhereNothingChanges) {
  TLuSkinObject root(nullptr);
  TLuSkinObject* child = Child(root, "Child");
  root.SetActive(true);
  EXPECT_TRUE(child->Active());
  child->SetActive(false);
  // The root is already active, so this call changes nothing there and does not go down to the
  // child, which keeps false.
  root.SetActive(true);
  EXPECT_FALSE(child->Active());
}

TEST(SkinObjectTreeTest, InvalidateAndGetSkinFormTalkToThePaintingControl) {
  TLuSkinObject object(nullptr);
  // With no painting control there is no form, and Invalidate just returns.
  EXPECT_EQ(object.GetSkinForm(), nullptr);
  object.Invalidate();  // no control: nothing to tell

  TPaintingControl control;
  TRecordingFrame frame;
  object.SetParentControl(&control);
  // A control with no Frame still gives no form; once Frame is set, GetSkinForm returns it.
  EXPECT_EQ(object.GetSkinForm(), nullptr);
  control.Frame = &frame;
  EXPECT_EQ(object.GetSkinForm(), &frame);

  object.Invalidate();
  object.SetVisible(false);
  // The hidden object's Invalidate is not passed on, so the control records only the first call.
  object.Invalidate();
  EXPECT_EQ(control.Invalidated, std::vector<TLuSkinObject*>{&object});
}
