#include "skin/objects/BitmapObjects.h"

#include "SkinObjectFixtures.h"

#include <gtest/gtest.h>

namespace {

using TRows = std::vector<std::string>;

// A skin with one bitmap, "Sheet", and objects whose links point into it.
class BitmapObjectsTest : public ::testing::Test {
protected:
  void SetSheet(const TRows& rows) { FBitmaps.Add(PictureBitmap(rows, "Sheet")); }

  static void Point(TLuBitmapLink& link, TRect rect) {
    link.SetName("sheet");  // found ignoring letter case
    link.SetLeft(rect.Left);
    link.SetTop(rect.Top);
    link.SetRight(rect.Right);
    link.SetBottom(rect.Bottom);
  }

  // Resolves the object's links the way a skin does after reading it.
  void Load(TLuSkinObject& object) {
    object.SetBitmaps(&FBitmaps);
    object.AfterLoad();
  }

  static TRows Painted(TLuSkinObject& object, int width, int height) {
    auto canvas = Canvas(width, height);
    object.Draw(*canvas->DC());
    return PictureOf(*canvas);
  }

  TLuBitmapList FBitmaps;
};

}  // namespace

// A 4x3 picture with one-pixel margins: corners stay, edges and the centre
// follow their tile styles over a 6x3 object.
TEST_F(BitmapObjectsTest, NineSlicesFollowTheirTileStyles) {
  SetSheet({"ArbC",
            "DEFk",
            "GHIg"});
  struct TCase {
    TscTileStyle Centre, Border;
    TRows Expected;
  } cases[] = {
      {tsTile, tsTile, {"wwwwwwww", "wArbrbCw", "wDEFEFkw", "wGHIHIgw"}},
      {tsStretch, tsStretch, {"wwwwwwww", "wArrbbCw", "wDEEFFkw", "wGHHIIgw"}},
      {tsStretch, tsTile, {"wwwwwwww", "wArbrbCw", "wDEEFFkw", "wGHIHIgw"}},
      // A centred centre sits in the middle of the whole object, unscaled.
      {tsCenter, tsTile, {"wwwwwwww", "wArbrbCw", "wDwEFwkw", "wGHIHIgw"}},
  };
  for (const TCase& c : cases) {
    TLuBitmapObject object(nullptr);
    Point(*object.Bitmap(), {0, 0, 4, 3});
    object.SetMarginLeft(1);
    object.SetMarginTop(1);
    object.SetMarginRight(1);
    object.SetMarginBottom(1);
    object.SetTileStyle(c.Centre);
    object.SetBorderTileStyle(c.Border);
    Load(object);
    object.SetBoundsRect({1, 1, 7, 4});
    EXPECT_EQ(Painted(object, 8, 4), c.Expected) << c.Centre << "/" << c.Border;
  }
}

// Without margins the whole picture is tiled, stretched or centred (halves truncated).
TEST_F(BitmapObjectsTest, WithoutMarginsTheWholePictureIsPlaced) {
  SetSheet({"AB",
            "CD"});
  struct TCase {
    TscTileStyle Style;
    TRect Bounds;
    TRows Expected;
  } cases[] = {
      {tsTile, {0, 0, 5, 3}, {"ABABA", "CDCDC", "ABABA"}},
      {tsStretch, {0, 0, 4, 2}, {"AABBw", "CCDDw", "wwwww"}},
      {tsCenter, {0, 0, 5, 3}, {"wABww", "wCDww", "wwwww"}},
  };
  for (const TCase& c : cases) {
    TLuBitmapObject object(nullptr);
    Point(*object.Bitmap(), {0, 0, 2, 2});
    object.SetTileStyle(c.Style);
    Load(object);
    object.SetBoundsRect(c.Bounds);
    EXPECT_EQ(Painted(object, 5, 3), c.Expected) << c.Style;
  }
}

// Key-colour pixels are left out only in the parts whose link flag saw them:
// a see-through corner keys the corners, not the edges.
TEST_F(BitmapObjectsTest, SeeThroughPartsAreKeyedWherePresent) {
  SetSheet({".B.",
            "DEF",
            "GHI"});
  TLuBitmapObject object(nullptr);
  Point(*object.Bitmap(), {0, 0, 3, 3});
  object.SetMarginLeft(1);
  object.SetMarginTop(1);
  object.SetMarginRight(1);
  object.SetMarginBottom(1);
  Load(object);
  EXPECT_TRUE(object.Bitmap()->MaskedAngles());
  EXPECT_FALSE(object.Bitmap()->MaskedBorder());
  object.SetBoundsRect({0, 0, 4, 3});
  EXPECT_EQ(Painted(object, 4, 3), (TRows{"wBBw", "DEEF", "GHHI"}));
}

TEST_F(BitmapObjectsTest, NothingIsPaintedWithoutAPictureOrArea) {
  SetSheet({"A"});
  TLuBitmapObject object(nullptr);
  object.SetText(u"-");
  object.Font()->SetColor(PlatformColorOf('r'));
  Load(object);  // the link names no bitmap
  object.SetBoundsRect({0, 0, 8, 4});
  EXPECT_EQ(Painted(object, 8, 4), (TRows(4, "wwwwwwww")));
  Point(*object.Bitmap(), {0, 0, 1, 1});
  Load(object);
  object.SetBoundsRect({0, 0, 8, 0});
  EXPECT_EQ(Painted(object, 8, 4), (TRows(4, "wwwwwwww")));
}

// The picture first, then the text, then the children, laid out again for the paint.
TEST_F(BitmapObjectsTest, TextAndChildrenAreDrawnOverThePicture) {
  SetSheet({"A"});
  TLuBitmapObject object(nullptr);
  Point(*object.Bitmap(), {0, 0, 1, 1});
  object.SetTileStyle(tsStretch);
  object.SetText(u"-");
  object.Font()->SetColor(PlatformColorOf('r'));
  auto child = new TLuSkinObject(&object);
  child->SetWidth(1);
  child->SetAlign(saMostRight);
  child->SetColor(PlatformColorOf('b'));
  Load(object);
  object.SetBoundsRect({0, 0, 9, 4});
  child->MoveWithoutAligning(0, 0);  // stale until the paint lays it out
  EXPECT_EQ(Painted(object, 9, 4), (TRows{"AAAAAAAAb", "AAArrrAAb", "AAAAAAAAb", "AAAAAAAAb"}));
}

// Only the picture of the state itself counts: a focused button without a
// focused picture shows the normal one, not the hot one.
TEST_F(BitmapObjectsTest, ButtonsPickThePictureOfTheirState) {
  SetSheet({"ABCD"});
  TLuButtonObject button(nullptr);
  Point(*button.Bitmap(), {0, 0, 1, 1});
  Point(*button.BitmapHot(), {1, 0, 2, 1});
  Point(*button.BitmapPressed(), {2, 0, 3, 1});
  Point(*button.BitmapDisabled(), {3, 0, 4, 1});
  button.SetTileStyle(tsStretch);
  Load(button);
  button.SetBoundsRect({0, 0, 1, 1});
  struct TCase {
    TLuState State;
    const char* Expected;
  } cases[] = {{ssNormal, "A"}, {ssHot, "B"}, {ssFocused, "A"}, {ssPressed, "C"}, {ssDisabled, "D"}, {ssMaximized, "A"}};
  for (const TCase& c : cases) {
    button.SetState(c.State);
    EXPECT_EQ(Painted(button, 1, 1), TRows{c.Expected}) << c.State;
  }
  std::unique_ptr<TLuSkinObject> copy(TLuSkinObject::CreateCopy(&button, nullptr));
  copy->SetState(ssDisabled);
  EXPECT_EQ(Painted(*copy, 1, 1), TRows{"D"}) << "a copy keeps the resolved pictures";
}

TEST_F(BitmapObjectsTest, ActivePicturesShowWhileActiveHotOrFocused) {
  SetSheet({"AB"});
  TLuActiveBitmap object(nullptr);
  Point(*object.Bitmap(), {0, 0, 1, 1});
  Point(*object.ActiveBitmap(), {1, 0, 2, 1});
  object.ActiveFont()->SetHeight(-30);
  Load(object);
  object.SetBoundsRect({0, 0, 1, 1});
  struct TCase {
    bool Active;
    TLuState State;
    const char* Picture;
    bool ActiveFont;
  } cases[] = {{false, ssNormal, "A", false}, {true, ssNormal, "B", false},   {false, ssHot, "B", true},
               {false, ssFocused, "B", true}, {false, ssPressed, "A", false}, {true, ssDisabled, "B", false}};
  for (const TCase& c : cases) {
    object.SetActive(c.Active);
    object.SetState(c.State);
    EXPECT_EQ(Painted(object, 1, 1), TRows{c.Picture}) << c.Active << " " << c.State;
    EXPECT_EQ(object.GetFont(), c.ActiveFont ? object.ActiveFont() : object.Font()) << c.State;
  }
  TLuActiveBitmap withoutActive(nullptr);
  Point(*withoutActive.Bitmap(), {0, 0, 1, 1});
  Load(withoutActive);
  withoutActive.SetBoundsRect({0, 0, 1, 1});
  withoutActive.SetActive(true);
  EXPECT_EQ(Painted(withoutActive, 1, 1), TRows{"A"});
}

// A masked picture cuts the region to its opaque pixels, where the object is;
// client objects and unmasked ones cover their bounds.
TEST_F(BitmapObjectsTest, RegionsAreCutFromThePaintedPicture) {
  SetSheet({".A.",
            "AAA",
            "A.A"});
  TLuBitmapObject object(nullptr);
  Point(*object.Bitmap(), {0, 0, 3, 3});
  Load(object);
  object.SetBoundsRect({10, 20, 13, 23});
  std::optional<TRegion> region = object.CreateRegion();
  ASSERT_TRUE(region);
  EXPECT_EQ(*region, TRegion::FromRects({{11, 20, 12, 21}, {10, 21, 13, 22}, {10, 22, 11, 23}, {12, 22, 13, 23}}));
  EXPECT_EQ(object.BoundsRect(), (TRect{10, 20, 13, 23}));

  object.SetKind(skClient);
  EXPECT_EQ(*object.CreateRegion(), TRegion(TRect{10, 20, 13, 23}));
  object.SetKind(skNone);
  object.SetMasked(false);
  EXPECT_EQ(*object.CreateRegion(), TRegion(TRect{10, 20, 13, 23}));

  TLuBitmapObject withoutPicture(nullptr);
  withoutPicture.SetBoundsRect({0, 0, 3, 3});
  EXPECT_FALSE(withoutPicture.CreateRegion());
}
