/*
 * Checks how a picture object paints the linked part of a skin sheet, which window region it cuts
 * and which picture the window variant chooses. TPictureObject builds the sheet list, links the
 * object's bitmap to a rectangle of it, sets tile style and bounds, hands the list over and calls
 * AfterLoad last. Painted draws onto a grey canvas and reads it back as letters, so 'g' marks
 * every pixel the object left untouched.
 */
#include "skin/objects/BitmapSkinObject.h"

#include "SkinSheetFixtures.h"

#include <gtest/gtest.h>

namespace {

struct TPictureObject {
  // Declared before Object, so it is destroyed after it; the object keeps the raw pointer passed
  // to SetBitmaps.
  std::unique_ptr<TLuBitmapList> Bitmaps;
  TLuBitmapSkinObject Object{nullptr};

  TPictureObject(const std::vector<std::string>& sheet, const TRect& link, const TRect& bounds, TscTileStyle style,
                 const std::string& linkedName = "sheet")
      : Bitmaps(SheetList(sheet)) {
    LinkTo(*Object.Bitmap(), linkedName, link);
    Object.SetTileStyle(style);
    Object.SetBoundsRect(bounds);
    Object.SetBitmaps(Bitmaps.get());
    Object.AfterLoad();
  }

  std::vector<std::string> Painted(int width, int height) {
    auto target = Canvas(width, height, 'g');
    Object.Draw(*target->DC());
    return PictureOf(*target);
  }
};

}  // namespace

// The 2x2 picture goes into bounds {1, 1, 6, 4}, which is 5 wide and 3 high. Tiling repeats AB and
// CD and cuts the last copy to one column. Stretching gives columns 0-2 to A and 3-4 to B, and the
// top two rows to the top line of the picture.
TEST(BitmapSkinObjectTest, TileStylesCoverTheRectangle) {
  const struct {
    TscTileStyle Style;
    std::vector<std::string> Expected;
  } cases[] = {
      {tsTile, {"ggggggg", "gABABAg", "gCDCDCg", "gABABAg", "ggggggg"}},
      {tsStretch, {"ggggggg", "gAAABBg", "gAAABBg", "gCCCDDg", "ggggggg"}},
      // Centred by halves truncated toward zero: (5 - 2) / 2 = 1, (3 - 2) / 2 = 0.
      {tsCenter, {"ggggggg", "ggABggg", "ggCDggg", "ggggggg", "ggggggg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Style);
    TPictureObject picture({"AB", "CD"}, {0, 0, 2, 2}, {1, 1, 6, 4}, c.Style);
    EXPECT_EQ(picture.Painted(7, 5), c.Expected);
  }
}

// Transparent pixels leave the canvas grey, so tiling "A." over ".D" across 4x2 gives AgAg over
// gDgD.
TEST(BitmapSkinObjectTest, PictureWithSeeThroughPixelsIsKeyedAsAWhole) {
  TPictureObject picture({"A.", ".D"}, {0, 0, 2, 2}, {0, 0, 4, 2}, tsTile);
  picture.Bitmaps->GetBitmap(0)->SetPixel(1, 0, ckTransparent);  // see-through, so the link is classified Masked
  // Runs again so the classification sees the pixel that was set after the constructor's
  // AfterLoad.
  picture.Object.AfterLoad();
  EXPECT_TRUE(picture.Object.Bitmap()->Masked());
  EXPECT_EQ(picture.Painted(4, 2), (std::vector<std::string>{"AgAg", "gDgD"}));
}

// The red child lies inside the canvas, yet no red shows, so Draw leaves children out. A link
// whose name matches no sheet stays unassigned and draws nothing.
TEST(BitmapSkinObjectTest, PaintsNeitherChildrenNorAnythingWithoutAPicture) {
  TPictureObject picture({"AB"}, {0, 0, 2, 1}, {0, 0, 2, 1}, tsStretch);
  auto child = new TLuSkinObject(&picture.Object);
  child->SetBoundsRect({1, 1, 3, 2});
  child->SetColor(clRed);
  EXPECT_EQ(picture.Painted(3, 2), (std::vector<std::string>{"ABg", "ggg"}));

  TPictureObject missing({"AB"}, {0, 0, 2, 1}, {0, 0, 2, 1}, tsStretch, "NoSuchSheet");
  EXPECT_FALSE(missing.Object.Bitmap()->Assigned());
  EXPECT_EQ(missing.Painted(2, 1), (std::vector<std::string>{"gg"}));
}

// The region covers only opaque pixels, shifted to the bounds' origin. The '.' at (0,0) is
// dropped, which leaves (11,20) and the whole row y=21. Cutting it changes neither the object's
// bounds nor a client-aligned child's.
TEST(BitmapSkinObjectTest, RegionIsCutFromThePictureAndTheBoundsStay) {
  TPictureObject picture({".A", "AA"}, {0, 0, 2, 2}, {10, 20, 12, 22}, tsStretch);
  picture.Object.SetMasked(false);  // the picture decides, whatever Masked says
  auto child = new TLuSkinObject(&picture.Object);
  child->SetAlign(saClient);
  picture.Object.Aligning();

  std::optional<TRegion> region = picture.Object.CreateRegion();
  ASSERT_TRUE(region);
  TRegion expected(TRect{11, 20, 12, 21});
  expected = expected.Union(TRegion(TRect{10, 21, 12, 22}));
  EXPECT_EQ(*region, expected);
  EXPECT_EQ(picture.Object.BoundsRect(), (TRect{10, 20, 12, 22}));
  EXPECT_EQ(child->BoundsRect(), (TRect{10, 20, 12, 22}));

  // With kind skClient the region is the whole bounds, whatever the picture holds.
  picture.Object.SetKind(skClient);
  EXPECT_EQ(picture.Object.CreateRegion(), TRegion(TRect{10, 20, 12, 22}));

  TPictureObject missing({"AA"}, {0, 0, 2, 1}, {0, 0, 2, 1}, tsStretch, "NoSuchSheet");
  EXPECT_FALSE(missing.Object.CreateRegion());
}

// Only an inactive window with a linked inactive picture draws that cell, B; every other case
// draws the main picture, A.
TEST(FormBitmapSkinObjectTest, InactiveWindowShowsTheInactivePictureWhenTheSkinHasOne) {
  const struct {
    bool Active;
    bool HasInactivePicture;
    char Expected;
  } cases[] = {{true, false, 'A'}, {false, false, 'A'}, {true, true, 'A'}, {false, true, 'B'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "active " << c.Active << ", inactive picture " << c.HasInactivePicture);
    auto bitmaps = SheetList({"AB"});
    TLuFormBitmapSkinObject object(nullptr);
    LinkTo(*object.Bitmap(), "Sheet", {0, 0, 1, 1});
    if (c.HasInactivePicture) LinkTo(*object.InactiveBitmap(), "Sheet", {1, 0, 2, 1});
    object.SetBoundsRect({0, 0, 1, 1});
    object.SetBitmaps(bitmaps.get());
    object.AfterLoad();
    object.SetActive(c.Active);
    auto target = Canvas(1, 1, 'g');
    object.Draw(*target->DC());
    EXPECT_EQ(PictureOf(*target), (std::vector<std::string>{std::string(1, c.Expected)}));
  }
}
