/*
 * Checks that saving and loading, in text and in binary form, and CreateCopy all keep every
 * property of each class in this object family. It also checks that the text form writes a class's
 * own properties in a fixed order. SampleTree builds one named object of each class, with its own
 * properties off their initial values. ExpectSampleValues finds each object by name and class and
 * checks those values; it runs on the original first, then on every reloaded or copied tree.
 */
#include "skin/objects/ActiveSkinObject.h"
#include "skin/objects/BitmapBoxObjects.h"
#include "skin/objects/ColorButtonObject.h"
#include "skin/objects/LinkSkinObject.h"
#include "skin/objects/RollPanelObject.h"
#include "skin/objects/SkinObjectStreaming.h"
#include "skin/objects/SysButtonSkinObject.h"

#include "platform/framework/Stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Links to a 3x2 cell of "Sheet" that starts at x = left. Each caller passes a different left, so
// a check on Left tells which link was restored. Top stays at its initial value, which the picture
// check reads as 0 in {1, 0, 4, 2}.
void Point(TLuBitmapLink& link, int left) {
  link.SetName("Sheet");
  link.SetLeft(left);
  link.SetRight(left + 3);
  link.SetBottom(2);
}

template <class T>
T* Child(TLuSkinObject& parent, const char* name) {
  auto child = new T(&parent);
  child->SetName(name);
  return child;
}

// One object of every class of the family, each with its own properties off their initial values.
std::unique_ptr<TLuSkinObject> SampleTree() {
  // Each object gets its own name, and each link its own left, so any swapped value shows.
  auto root = std::make_unique<TLuSkinObject>(nullptr);
  root->SetName("Root");
  Child<TLuLinkSkinObject>(*root, "Link")->SetLinkControl("Memo1");
  auto picture = Child<TLuFormBitmapSkinObject>(*root, "Picture");
  Point(*picture->Bitmap(), 1);
  picture->SetTileStyle(tsCenter);
  Point(*picture->InactiveBitmap(), 2);
  auto button = Child<TLuSysButtonSkinObject>(*root, "Button");
  // The roll-panel action, with RollPanel naming the Drawer object made below.
  button->SetAction(sbaRollPanel);
  Point(*button->BitmapHover(), 3);
  Point(*button->BitmapDown(), 4);
  button->SetRollPanel("Drawer");
  auto item = Child<TLuActiveSkinObject>(*root, "Item");
  item->SetActiveColor(clNavy);
  item->ActiveFont()->SetStyle({fsItalic});
  auto face = Child<TLuColorButtonObject>(*root, "Face");
  face->SetHotColor(clRed);
  face->SetPressedColor(clGreen);
  face->SetFocusedColor(clBlue);
  face->SetDisabledColor(clGray);
  face->HotFont()->SetHeight(-20);
  face->PressedFont()->SetHeight(-21);
  face->FocusedFont()->SetHeight(-22);
  face->DisabledFont()->SetHeight(-23);
  auto box = Child<TLuActiveBitmapBoxObject>(*root, "Box");
  box->SetBorderTileStyle(tsStretch);
  Point(*box->FocusedBitmap(), 5);
  // Made a child of Box rather than Root, so loading must also restore nesting below the top
  // level.
  auto buttonBox = Child<TLuButtonBitmapBoxObject>(*box, "ButtonBox");
  Point(*buttonBox->HotBitmap(), 6);
  Point(*buttonBox->FocusedBitmap(), 7);
  Point(*buttonBox->PressedBitmap(), 8);
  Point(*buttonBox->DisabledBitmap(), 9);
  auto drawer = Child<TLuRollPanelObject>(*root, "Drawer");
  drawer->SetRollKind(rkBottom);
  // Negative, so the sign must survive both forms.
  drawer->SetRollValue(-7);
  return root;
}

template <class T>
T& Found(TLuSkinObject& tree, const char* name) {
  // dynamic_cast also checks the class. Throwing turns a missing or mistyped object into a failed
  // test instead of a null dereference.
  auto found = dynamic_cast<T*>(tree.FindObjectByName(name));
  if (!found) throw std::runtime_error(std::string("no ") + name + " of its class");
  return *found;
}

void ExpectSampleValues(TLuSkinObject& tree) {
  EXPECT_EQ(Found<TLuLinkSkinObject>(tree, "Link").LinkControl(), "Memo1");
  auto& picture = Found<TLuFormBitmapSkinObject>(tree, "Picture");
  EXPECT_EQ(picture.Bitmap()->Rect(), (TRect{1, 0, 4, 2}));
  EXPECT_EQ(picture.TileStyle(), tsCenter);
  EXPECT_EQ(picture.InactiveBitmap()->Left(), 2);
  auto& button = Found<TLuSysButtonSkinObject>(tree, "Button");
  EXPECT_EQ(button.Action(), sbaRollPanel);
  // SampleTree never sets Kind, so this checks the value the button carries on its own, before and
  // after streaming.
  EXPECT_EQ(button.Kind(), skSysButton);
  EXPECT_EQ(button.BitmapHover()->Left(), 3);
  EXPECT_EQ(button.BitmapDown()->Left(), 4);
  EXPECT_EQ(button.BitmapDown()->Name(), "Sheet");
  EXPECT_EQ(button.RollPanel(), "Drawer");
  auto& item = Found<TLuActiveSkinObject>(tree, "Item");
  EXPECT_EQ(item.ActiveColor(), clNavy);
  EXPECT_EQ(item.ActiveFont()->GetStyle(), TFontStyles{fsItalic});
  auto& face = Found<TLuColorButtonObject>(tree, "Face");
  EXPECT_EQ(face.HotColor(), clRed);
  EXPECT_EQ(face.PressedColor(), clGreen);
  EXPECT_EQ(face.FocusedColor(), clBlue);
  EXPECT_EQ(face.DisabledColor(), clGray);
  EXPECT_EQ(face.HotFont()->GetHeight(), -20);
  EXPECT_EQ(face.PressedFont()->GetHeight(), -21);
  EXPECT_EQ(face.FocusedFont()->GetHeight(), -22);
  EXPECT_EQ(face.DisabledFont()->GetHeight(), -23);
  auto& box = Found<TLuActiveBitmapBoxObject>(tree, "Box");
  EXPECT_EQ(box.BorderTileStyle(), tsStretch);
  EXPECT_EQ(box.FocusedBitmap()->Left(), 5);
  auto& buttonBox = Found<TLuButtonBitmapBoxObject>(tree, "ButtonBox");
  EXPECT_EQ(buttonBox.Owner(), &box);
  EXPECT_EQ(buttonBox.HotBitmap()->Left(), 6);
  EXPECT_EQ(buttonBox.FocusedBitmap()->Left(), 7);
  EXPECT_EQ(buttonBox.PressedBitmap()->Left(), 8);
  EXPECT_EQ(buttonBox.DisabledBitmap()->Left(), 9);
  auto& drawer = Found<TLuRollPanelObject>(tree, "Drawer");
  EXPECT_EQ(drawer.RollKind(), rkBottom);
  EXPECT_EQ(drawer.RollValue(), -7);
}

// Runs one of the save functions into a string stream and returns the bytes written.
std::string Saved(void (*save)(TStream&, TLuSkinObject*), TLuSkinObject* object) {
  TStringStream stream;
  save(stream, object);
  return stream.DataString();
}

}  // namespace

TEST(SecondFamilyStreamingTest, EveryPropertySurvivesBothFormsAndCopies) {
  std::unique_ptr<TLuSkinObject> tree = SampleTree();
  ExpectSampleValues(*tree);
  const struct {
    const char* Name;
    void (*Save)(TStream&, TLuSkinObject*);
    TLuSkinObject* (*Load)(TStream&, TComponent*);
  } forms[] = {{"text", SaveSkinObject, LoadSkinObject}, {"binary", SaveSkinObjectBinary, LoadSkinObjectBinary}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.Name);
    TStringStream stream(Saved(form.Save, tree.get()));
    // Loaded with no owner, so the unique_ptr is what frees the tree.
    std::unique_ptr<TLuSkinObject> loaded(form.Load(stream, nullptr));
    ASSERT_NE(loaded, nullptr);
    ExpectSampleValues(*loaded);
  }
  // CreateCopy must carry the same values without going through any stream.
  std::unique_ptr<TLuSkinObject> copy(TLuSkinObject::CreateCopy(tree.get(), nullptr));
  ASSERT_NE(copy, nullptr);
  ExpectSampleValues(*copy);
}

// Skins store a class's own properties after the inherited ones, in this order, and the children last.
TEST(SecondFamilyStreamingTest, OwnPropertiesAreStoredInOrderAfterTheInheritedOnes) {
  // Each case lists text fragments that must appear in this order after the inherited properties,
  // followed by the children block. Fragments carry a value only where the initial value is meant
  // to be checked.
  const struct {
    std::function<TLuSkinObject*()> Make;
    std::vector<const char*> Order;
  } cases[] = {
      // Empty strings are not stored, so the string properties carry names here.
      {[] {
         auto link = new TLuLinkSkinObject(nullptr);
         link->SetLinkControl("Memo1");
         return link;
       },
       {"LinkControl = 'Memo1'"}},
      {[] { return new TLuBitmapSkinObject(nullptr); }, {"Bitmap.Left = 0", "TileStyle = tsTile"}},
      {[] { return new TLuFormBitmapSkinObject(nullptr); }, {"Bitmap.Left", "TileStyle", "InactiveBitmap.Left"}},
      {[] {
         auto button = new TLuSysButtonSkinObject(nullptr);
         button->SetRollPanel("Drawer");
         return button;
       },
       {"Bitmap.Left", "TileStyle", "Action = sbaNone", "BitmapHover.Left", "BitmapDown.Left",
        "RollPanel = 'Drawer'"}},
      {[] { return new TLuActiveSkinObject(nullptr); }, {"ActiveColor = clBlack", "ActiveFont.Name"}},
      {[] { return new TLuColorButtonObject(nullptr); },
       {"HotColor = clBlack", "PressedColor", "FocusedColor", "DisabledColor", "HotFont.Name", "PressedFont.Name",
        "FocusedFont.Name", "DisabledFont.Name"}},
      {[] { return new TLuBitmapBoxObject(nullptr); }, {"Bitmap.Left", "TileStyle", "BorderTileStyle = tsTile"}},
      {[] { return new TLuActiveBitmapBoxObject(nullptr); },
       {"Bitmap.Left", "TileStyle", "BorderTileStyle", "FocusedBitmap.Left"}},
      {[] { return new TLuButtonBitmapBoxObject(nullptr); },
       {"Bitmap.Left", "TileStyle", "BorderTileStyle", "HotBitmap.Left", "FocusedBitmap.Left", "PressedBitmap.Left",
        "DisabledBitmap.Left"}},
      {[] { return new TLuRollPanelObject(nullptr); }, {"RollKind = rkLeft", "RollValue = 0"}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<TLuSkinObject> object(c.Make());
    SCOPED_TRACE(object->ClassName());
    std::string text = Saved(SaveSkinObject, object.get());
    // TextMarginTop = 0 marks the last inherited property, so the search for the class's own
    // properties starts there.
    size_t at = text.find("TextMarginTop = 0");
    ASSERT_NE(at, std::string::npos) << text;
    for (const char* line : c.Order) {
      // Searching from the previous match enforces the order; a fragment written only earlier is
      // not found.
      size_t found = text.find(line, at);
      ASSERT_NE(found, std::string::npos) << line << " after position " << at << " in\n" << text;
      at = found;
    }
    // The children block must follow the last own property.
    EXPECT_NE(text.find("Objects = {", at), std::string::npos) << text;
  }
}
