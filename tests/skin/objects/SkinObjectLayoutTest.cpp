/*
 * Checks how a skin object lays out its children whenever its bounds are set. Alignments are
 * placed in passes over a shrinking remainder, in the painting control's coordinates, down to
 * grandchildren. Hidden children are skipped, anchored ones move with the edges, and text-aligned
 * ones are sized to their text. Other cases cover clamping of negative sizes and when the old size
 * is recorded.
 */
#include "skin/objects/SkinObject.h"

#include "draw/CanvasHelpers.h"
#include "draw/LuBitmap.h"

#include "platform/gfx/TextFormat.h"

#include <gtest/gtest.h>

namespace {

// A child with its alignment and its own rectangle before the parent lays it out.
TLuSkinObject* Child(TLuSkinObject& parent, TLuAlign align, TRect bounds) {
  // The starting rectangle supplies the size that an edge alignment keeps.
  auto child = new TLuSkinObject(&parent);
  child->SetBoundsRect(bounds);
  child->SetAlign(align);
  return child;
}

}  // namespace

// Each case: children (alignment and starting rectangle) of a 100x100 parent
// at the origin, and where the parent's layout puts them.
TEST(SkinObjectLayoutTest, PassesPlaceChildrenInTheRemainingRectangle) {
  struct TChildCase {
    TLuAlign Align;
    TRect Start;
    TRect Expected;
  };
  // In the mixed case the most edges go first: saMostTop takes y 0-10, and saMostLeft takes x 0-10
  // below it. Then saTop takes 5 rows from (10, 10), and saLeft takes 7 columns from (10, 15). For
  // centring, saMostLeft leaves x 85-100, so left = 85 + (15 - 10) / 2 = 87 and top = (100 - 11) /
  // 2 = 44.
  struct TCase {
    const char* Name;
    std::vector<TChildCase> Children;
  } cases[] = {
      {"most top twice, then client",
       {{saMostTop, {0, 0, 5, 10}, {0, 0, 100, 10}},
        {saMostTop, {0, 0, 5, 20}, {0, 10, 100, 30}},
        {saClient, {}, {0, 30, 100, 100}}}},
      {"most edges come before plain edges whatever the order",
       {{saTop, {0, 0, 0, 5}, {10, 10, 100, 15}},
        {saLeft, {0, 0, 7, 0}, {10, 15, 17, 100}},
        {saMostTop, {0, 0, 0, 10}, {0, 0, 100, 10}},
        {saMostLeft, {0, 0, 10, 0}, {0, 10, 10, 100}}}},
      {"bottom and right edges shrink the remainder",
       {{saMostBottom, {0, 0, 0, 10}, {0, 90, 100, 100}},
        {saMostRight, {0, 0, 20, 0}, {80, 0, 100, 90}},
        {saBottom, {0, 0, 0, 5}, {0, 85, 80, 90}},
        {saRight, {0, 0, 5, 0}, {75, 0, 80, 85}},
        {saClient, {}, {0, 0, 75, 85}}}},
      {"centred in the remainder, halves truncated",
       {{saMostLeft, {0, 0, 85, 0}, {0, 0, 85, 100}},
        {saCenter, {0, 0, 10, 11}, {87, 44, 97, 55}}}},
      {"none and top-left stay where they are",
       {{saNone, {3, 4, 13, 14}, {3, 4, 13, 14}}, {saTopLeft, {5, 6, 7, 8}, {5, 6, 7, 8}}}},
  };
  for (const TCase& c : cases) {
    TLuSkinObject parent(nullptr);
    std::vector<TLuSkinObject*> children;
    for (const TChildCase& child : c.Children) children.push_back(Child(parent, child.Align, child.Start));
    // Setting the parent's bounds after the children exist is what runs the layout checked below.
    parent.SetBoundsRect({0, 0, 100, 100});
    for (size_t i = 0; i < children.size(); ++i)
      EXPECT_EQ(children[i]->BoundsRect(), c.Children[i].Expected) << c.Name << ", child " << i;
  }
}

// (15 - 10) / 2 = 2.5, truncated to 2.
TEST(SkinObjectLayoutTest, CentringAnOddRemainderTruncates) {
  TLuSkinObject parent(nullptr);
  TLuSkinObject* child = Child(parent, saCenter, {0, 0, 10, 4});
  parent.SetBoundsRect({0, 0, 15, 4});
  EXPECT_EQ(child->Left(), 2);
}

// The hidden child keeps its own rectangle, and the client child gets all of the parent.
TEST(SkinObjectLayoutTest, HiddenChildrenTakeNoSpace) {
  TLuSkinObject parent(nullptr);
  TLuSkinObject* hidden = Child(parent, saMostTop, {0, 0, 0, 10});
  hidden->SetVisible(false);
  TLuSkinObject* client = Child(parent, saClient, {});
  parent.SetBoundsRect({0, 0, 50, 50});
  EXPECT_EQ(hidden->BoundsRect(), (TRect{0, 0, 0, 10}));
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 0, 50, 50}));
}

// Children's rectangles are in the painting control's coordinates, so they
// follow the parent wherever it is placed; grandchildren are laid out too.
TEST(SkinObjectLayoutTest, LayoutIsInAbsoluteCoordinatesAndReachesGrandchildren) {
  // The grandchild, 3 high at its parent's bottom, lands at 230 - 3 = 227.
  TLuSkinObject parent(nullptr);
  TLuSkinObject* child = Child(parent, saClient, {});
  TLuSkinObject* grandChild = Child(*child, saMostBottom, {0, 0, 0, 3});
  parent.SetBoundsRect({100, 200, 140, 230});
  EXPECT_EQ(child->BoundsRect(), (TRect{100, 200, 140, 230}));
  EXPECT_EQ(grandChild->BoundsRect(), (TRect{100, 227, 140, 230}));
}

// A negative width, and a rectangle whose right and bottom lie before its left and top, both give
// zero sizes. OldWidth and OldHeight keep the sizes from before the change, 30 and 20.
TEST(SkinObjectLayoutTest, NegativeSizesBecomeZeroAndOldSizesAreKept) {
  TLuSkinObject object(nullptr);
  object.SetBoundsRect({0, 0, 30, 20});
  object.SetWidth(-5);
  EXPECT_EQ(object.Width(), 0);
  EXPECT_EQ(object.OldWidth(), 30);
  object.SetBoundsRect({10, 10, 5, 5});
  EXPECT_EQ(object.Width(), 0);
  EXPECT_EQ(object.Height(), 0);
  EXPECT_EQ(object.OldHeight(), 20);
}

// The second call records 30 as the old width; the third, with the same rectangle, does not
// overwrite it with 40.
TEST(SkinObjectLayoutTest, AnUnchangedRectangleLeavesTheOldSizeAlone) {
  TLuSkinObject object(nullptr);
  object.SetBoundsRect({0, 0, 30, 20});
  object.SetBoundsRect({0, 0, 40, 20});
  object.SetBoundsRect({0, 0, 40, 20});
  EXPECT_EQ(object.OldWidth(), 30);
}

// Anchored children keep their distance to the right and bottom edges over
// repeated resizes; saBottomRight keeps it to both (the corner).
TEST(SkinObjectLayoutTest, AnchoredChildrenKeepTheirDistanceAcrossResizes) {
  // In the 100x50 parent, topRight sits 20 from the right edge on its left side and 5 on its right
  // side; bottomLeft sits 10 and 5 from the bottom. The 120x60 size is set twice to check that an
  // unchanged size moves nothing, and the hidden corner child must move like the visible one.
  TLuSkinObject parent(nullptr);
  parent.SetBoundsRect({0, 0, 100, 50});
  TLuSkinObject* topRight = Child(parent, saTopRight, {80, 5, 95, 15});
  TLuSkinObject* bottomLeft = Child(parent, saBottomLeft, {5, 40, 15, 45});
  TLuSkinObject* bottomRight = Child(parent, saBottomRight, {85, 40, 95, 45});
  TLuSkinObject* hiddenCorner = Child(parent, saBottomRight, {85, 40, 95, 45});
  hiddenCorner->SetVisible(false);
  for (TRect size : {TRect{0, 0, 150, 80}, TRect{0, 0, 120, 60}, TRect{0, 0, 120, 60}, TRect{0, 0, 200, 100}}) {
    parent.SetBoundsRect(size);
    SCOPED_TRACE(std::to_string(size.Right) + "x" + std::to_string(size.Bottom));
    EXPECT_EQ(topRight->BoundsRect(), (TRect{size.Right - 20, 5, size.Right - 5, 15}));
    EXPECT_EQ(bottomLeft->BoundsRect(), (TRect{5, size.Bottom - 10, 15, size.Bottom - 5}));
    EXPECT_EQ(bottomRight->BoundsRect(), (TRect{size.Right - 15, size.Bottom - 10, size.Right - 5, size.Bottom - 5}));
    EXPECT_EQ(hiddenCorner->BoundsRect(), bottomRight->BoundsRect());
  }
}

// A parent that had no width yet does not shift its right-anchored children:
// they were placed for the size it gets.
TEST(SkinObjectLayoutTest, FirstSizingDoesNotShiftRightAnchoredChildren) {
  // The parent goes from zero width to 100, and the child stays at left 80.
  TLuSkinObject parent(nullptr);
  TLuSkinObject* topRight = Child(parent, saTopRight, {80, 5, 95, 15});
  parent.SetBoundsRect({0, 0, 100, 0});
  EXPECT_EQ(topRight->Left(), 80);
}

// The label keeps its left and its height from the start rectangle and becomes as wide as its text
// plus both margins, 4 + 6 = 10. The text width is measured with the label's own font.
TEST(SkinObjectLayoutTest, TextAlignedChildrenTakeTheWidthOfTheirText) {
  TLuSkinObject parent(nullptr);
  TLuSkinObject* label = Child(parent, saText, {7, 3, 8, 13});
  label->SetText(u"Caption");
  label->SetTextMarginLeft(4);
  label->SetTextMarginRight(6);
  parent.SetBoundsRect({0, 0, 300, 20});

  TLuBitmap measuring;
  measuring.SetSize(1, 1);
  measuring.DC()->SelectFont(label->Font()->Handle());
  int textWidth = TextWidth(*measuring.DC(), u"Caption", DT_SINGLELINE);
  ASSERT_GT(textWidth, 0);
  EXPECT_EQ(label->BoundsRect(), (TRect{7, 3, 7 + textWidth + 10, 13}));
}
