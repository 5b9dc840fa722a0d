#include "skin/objects/BitmapBoxObjects.h"

#include "SkinSheetFixtures.h"

#include <gtest/gtest.h>

namespace {

using TRows = std::vector<std::string>;

// A box over a sheet, resolved like a loaded skin; painted on a canvas of 'g'.
template <class TBox>
struct TBoxFixture {
  std::unique_ptr<TLuBitmapList> Bitmaps;
  TBox Box{nullptr};

  explicit TBoxFixture(const TRows& sheet) : Bitmaps(SheetList(sheet)) {}

  void SetMargins(const TRect& margins) {
    Box.SetMarginLeft(margins.Left);
    Box.SetMarginTop(margins.Top);
    Box.SetMarginRight(margins.Right);
    Box.SetMarginBottom(margins.Bottom);
  }
  void Load(const TRect& bounds) {
    Box.SetBoundsRect(bounds);
    Box.SetBitmaps(Bitmaps.get());
    Box.AfterLoad();
  }
  TRows Painted(int width, int height) {
    auto target = Canvas(width, height, 'g');
    Box.Draw(*target->DC());
    return PictureOf(*target);
  }
};

// Margins of 1 leave a 2x1 centre (Wide) or a 1x2 centre (Tall).
const TRows Wide = {"ABCD", "EFGH", "Iwkr"};
const TRows Tall = {"ABC", "DEF", "GHI", "wkr"};

}  // namespace

// The corners stay put; the centre follows TileStyle, the edges BorderTileStyle.
TEST(BitmapBoxObjectTest, NineSlicesFollowTheCentreAndBorderStyles) {
  const struct {
    const char* What;
    TRows Sheet;
    TRect Margins;  // left, top, right, bottom
    TscTileStyle Centre, Border;
    TRows Expected;
  } cases[] = {
      {"wide: tiled centre, stretched edges", Wide, {1, 1, 1, 1}, tsTile, tsStretch, {"ABBCCD", "EFGFGH", "Iwwkkr"}},
      {"wide: stretched centre, tiled edges", Wide, {1, 1, 1, 1}, tsStretch, tsTile, {"ABCBCD", "EFFGGH", "Iwkwkr"}},
      {"tall: tiled centre, stretched edges", Tall, {1, 1, 1, 1}, tsTile, tsStretch,
       {"ABC", "DEF", "DHF", "GEI", "GHI", "wkr"}},
      {"tall: stretched centre, tiled edges", Tall, {1, 1, 1, 1}, tsStretch, tsTile,
       {"ABC", "DEF", "GEI", "DHF", "GHI", "wkr"}},
      // A centred piece is centred in the whole box by its own size.
      {"centred centre", Wide, {1, 1, 1, 1}, tsCenter, tsStretch, {"ABBCCD", "EgFGgH", "Iwwkkr"}},
      {"one margin is enough", Wide, {0, 0, 0, 1}, tsStretch, tsStretch, {"AABBCCDD", "EEFFGGHH", "IIwwkkrr"}},
      {"no margins: the whole picture", Wide, {0, 0, 0, 0}, tsTile, tsStretch, {"ABCDAB", "EFGHEF", "IwkrIw"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TBoxFixture<TLuBitmapBoxObject> box(c.Sheet);
    LinkTo(*box.Box.Bitmap(), "Sheet", {0, 0, int(c.Sheet[0].size()), int(c.Sheet.size())});
    box.SetMargins(c.Margins);
    box.Box.SetTileStyle(c.Centre);
    box.Box.SetBorderTileStyle(c.Border);
    const int width = int(c.Expected[0].size()), height = int(c.Expected.size());
    box.Load({0, 0, width, height});
    EXPECT_EQ(box.Painted(width, height), c.Expected);
  }
}

// Classified without margins, a see-through corner marks the whole picture
// as keyed, and every piece is drawn keyed.
TEST(BitmapBoxObjectTest, SeeThroughCornerKeysEveryPiece) {
  TBoxFixture<TLuBitmapBoxObject> box({".BC", "DEF", "GHI"});
  box.Bitmaps->GetBitmap(0)->SetPixel(0, 0, ckTransparent);
  LinkTo(*box.Box.Bitmap(), "Sheet", {0, 0, 3, 3});
  box.SetMargins({1, 1, 1, 1});
  box.Load({1, 0, 5, 3});
  EXPECT_TRUE(box.Box.Bitmap()->Masked());
  EXPECT_EQ(box.Painted(5, 3), (TRows{"ggBBC", "gDEEF", "gGHHI"}));
}

TEST(ButtonBitmapBoxObjectTest, OnlyTheStatesOwnPictureReplacesBitmap) {
  // The sheet holds A normal, B hot, C focused, D pressed, E disabled;
  // '-' leaves that picture out of the skin.
  const struct {
    TLuState State;
    const char* Pictures;  // Bitmap, HotBitmap, FocusedBitmap, PressedBitmap, DisabledBitmap
    char Expected;
  } cases[] = {
      {ssNormal, "ABCDE", 'A'},  {ssHot, "ABCDE", 'B'},      {ssFocused, "ABCDE", 'C'},
      {ssPressed, "ABCDE", 'D'}, {ssDisabled, "ABCDE", 'E'}, {ssPressed, "AB---", 'A'},
      {ssFocused, "AB---", 'A'}, {ssMaximized, "ABCDE", 'A'}, {ssHot, "-BCDE", 'g'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.State << " with " << c.Pictures);
    TBoxFixture<TLuButtonBitmapBoxObject> box({"ABCDE"});
    TLuBitmapLink* links[] = {box.Box.Bitmap(), box.Box.HotBitmap(), box.Box.FocusedBitmap(),
                              box.Box.PressedBitmap(), box.Box.DisabledBitmap()};
    for (int i = 0; i < 5; ++i)
      if (c.Pictures[i] != '-') LinkTo(*links[i], "Sheet", {i, 0, i + 1, 1});
    box.Load({0, 0, 1, 1});
    box.Box.SetState(c.State);
    EXPECT_EQ(box.Painted(1, 1), (TRows{std::string(1, c.Expected)}));
  }
}

TEST(ActiveBitmapBoxObjectTest, HotAndFocusedShowTheFocusedPicture) {
  // A normal, C focused.
  const struct {
    TLuState State;
    bool HasBitmap, HasFocused;
    char Expected;
  } cases[] = {
      {ssNormal, true, true, 'A'},  {ssHot, true, true, 'C'},       {ssFocused, true, true, 'C'},
      {ssPressed, true, true, 'A'}, {ssFocused, true, false, 'A'}, {ssFocused, false, true, 'g'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.State << ", bitmap " << c.HasBitmap << ", focused "
                                    << c.HasFocused);
    TBoxFixture<TLuActiveBitmapBoxObject> box({"AC"});
    if (c.HasBitmap) LinkTo(*box.Box.Bitmap(), "Sheet", {0, 0, 1, 1});
    if (c.HasFocused) LinkTo(*box.Box.FocusedBitmap(), "Sheet", {1, 0, 2, 1});
    box.Load({0, 0, 1, 1});
    box.Box.SetState(c.State);
    EXPECT_EQ(box.Painted(1, 1), (TRows{std::string(1, c.Expected)}));
  }
}
