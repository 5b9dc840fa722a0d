/*
 * Paints TLuSkinObject trees onto small test canvases and checks the result, either as a picture
 * of letters, one per pixel, or as the set of pure colours present. Each test sets bounds,
 * colours, font and text first, then calls Draw or GetRegion last. The helpers below build
 * children under a parent and measure where text ink lands. Untouched canvas pixels read as 'w',
 * so a picture made only of 'w' means nothing was painted. DesignMode is switched on for a single
 * Draw call and back off before the check.
 */
#include "skin/objects/SkinObject.h"

#include "draw/KColor.h"

#include "SkinObjectFixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Passing parent to the constructor places the child in parent's children, as the tree tests show,
// so callers here never delete the returned pointer.
TLuSkinObject* Child(TLuSkinObject& parent, TRect bounds, TColor color) {
  auto child = new TLuSkinObject(&parent);
  child->SetBoundsRect(bounds);
  child->SetColor(color);
  return child;
}

// Collects each distinct pixel value, scanning row by row. OR-ing in the top byte makes pixels
// that differ only in that byte count as one entry.
std::set<TKColor> ColorsOf(const TLuBitmap& bitmap) {
  std::set<TKColor> colors;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) colors.insert(bitmap.GetPixel(x, y) | 0xFF000000u);
  return colors;
}

}  // namespace

// Bounds {1,1,4,3} have exclusive right and bottom edges, so the fill covers columns 1 to 3 and
// rows 1 to 2.
TEST(SkinObjectPaintTest, AnObjectWithoutChildrenFillsItsBounds) {
  auto canvas = Canvas(6, 4);
  TLuSkinObject object(nullptr);
  object.SetBoundsRect({1, 1, 4, 3});
  object.SetColor(PlatformColorOf('A'));
  object.Draw(*canvas->DC());
  EXPECT_EQ(PictureOf(*canvas), (std::vector<std::string>{
                                    "wwwwww",
                                    "wAAAww",
                                    "wAAAww",
                                    "wwwwww",
                                }));
}

// With children the parent paints only them, unless DrawIfOwner asks for its
// own background too; hidden children and children without area are left out.
TEST(SkinObjectPaintTest, AParentPaintsItsOwnBackgroundOnlyWhenAsked) {
  // The same tree is drawn under both settings. Its three children are a visible one, a hidden
  // one, and one whose bounds {4,1,4,2} have equal left and right, which gives zero width and no
  // area.
  for (bool drawIfOwner : {false, true}) {
    auto canvas = Canvas(6, 3);
    TLuSkinObject parent(nullptr);
    parent.SetBoundsRect({0, 0, 6, 3});
    parent.SetColor(PlatformColorOf('A'));
    parent.SetDrawIfOwner(drawIfOwner);
    Child(parent, {1, 1, 2, 2}, PlatformColorOf('B'));
    Child(parent, {3, 1, 4, 2}, PlatformColorOf('C'))->SetVisible(false);
    Child(parent, {4, 1, 4, 2}, PlatformColorOf('D'));
    parent.Draw(*canvas->DC());
    // With DrawIfOwner, the parent's 'A' covers the whole 6x3 canvas and B is painted over it.
    // Without it, only B's single pixel at (1,1) changes.
    std::vector<std::string> expected = drawIfOwner ? std::vector<std::string>{"AAAAAA", "ABAAAA", "AAAAAA"}
                                                    : std::vector<std::string>{"wwwwww", "wBwwww", "wwwwww"};
    EXPECT_EQ(PictureOf(*canvas), expected) << "DrawIfOwner " << drawIfOwner;
  }
}

// Outside design mode, clNone means no fill at all. In design mode the same object still marks its
// whole bounds, which shows as '.' in the picture.
TEST(SkinObjectPaintTest, NoColourPaintsNothingOutsideDesignMode) {
  auto canvas = Canvas(3, 2);
  TLuSkinObject object(nullptr);
  object.SetBoundsRect({0, 0, 3, 2});
  object.SetColor(clNone);
  object.Draw(*canvas->DC());
  EXPECT_EQ(PictureOf(*canvas), (std::vector<std::string>{"www", "www"}));
  // Set only for this one call and cleared before the check, so no later code runs in design mode.
  DesignMode = true;
  object.Draw(*canvas->DC());
  DesignMode = false;
  EXPECT_EQ(PictureOf(*canvas), (std::vector<std::string>{"...", "..."}));
}

// Bounds {0,0,3,0} have zero height. The second draw has area but is hidden, so after both draws
// the canvas must be unchanged.
TEST(SkinObjectPaintTest, InvisibleOrEmptyObjectsPaintNothing) {
  auto canvas = Canvas(3, 2);
  TLuSkinObject object(nullptr);
  object.SetColor(PlatformColorOf('A'));
  object.SetBoundsRect({0, 0, 3, 0});
  object.Draw(*canvas->DC());
  object.SetBoundsRect({0, 0, 3, 2});
  object.SetVisible(false);
  object.Draw(*canvas->DC());
  EXPECT_EQ(PictureOf(*canvas), (std::vector<std::string>{"www", "www"}));
}

// "-" is a separator: a one-pixel line in the font colour, inset 3 pixels,
// at half the height less one; never text, not even its shadow.
TEST(SkinObjectPaintTest, ADashDrawsASeparatorLine) {
  // With a 10x6 object, the line sits on row 6/2 - 1 = 2 and, inset 3 on each side, covers columns
  // 3 to 6.
  auto canvas = Canvas(10, 6);
  TLuSkinObject object(nullptr);
  object.SetBoundsRect({0, 0, 10, 6});
  object.SetColor(clNone);
  // The shadow effect is on, yet no shadow pixel may appear under or beside the separator.
  object.SetTextEffect(teShadow);
  object.Font()->SetColor(PlatformColorOf('r'));
  object.SetText(u"-");
  object.Draw(*canvas->DC());
  EXPECT_EQ(PictureOf(*canvas), (std::vector<std::string>{
                                    "wwwwwwwwww",
                                    "wwwwwwwwww",
                                    "wwwrrrrwww",
                                    "wwwwwwwwww",
                                    "wwwwwwwwww",
                                    "wwwwwwwwww",
                                }));
}

// Each case lists the pure colours that must appear: the font colour 'r' when enabled, grey 'g'
// when disabled, plus black 'k' with the shadow effect.
TEST(SkinObjectPaintTest, TextIsGreyWhenDisabledAndShadowedInBlack) {
  struct TCase {
    bool Enabled;
    TLuTextEffect Effect;
    std::set<TKColor> Colors;
  } cases[] = {
      {true, teNone, {PictureColor('w'), PictureColor('r')}},
      {false, teNone, {PictureColor('w'), PictureColor('g')}},
      {true, teShadow, {PictureColor('w'), PictureColor('r'), PictureColor('k')}},
  };
  for (const TCase& c : cases) {
    auto canvas = Canvas(60, 20);
    TLuSkinObject object(nullptr);
    object.SetBoundsRect({0, 0, 60, 20});
    object.SetColor(clNone);
    object.Font()->SetColor(PlatformColorOf('r'));
    // A large bold font gives strokes wide enough to contain fully covered pixels, not only
    // blended edge pixels.
    object.Font()->SetHeight(-14);
    object.Font()->SetStyle({fsBold});
    object.SetEnabled(c.Enabled);
    object.SetTextEffect(c.Effect);
    object.SetText(u"HH");
    object.Draw(*canvas->DC());
    // Anti-aliased edges may mix colours: the pure ones must all be there and no other pure one.
    std::set<TKColor> colors = ColorsOf(*canvas);
    for (TKColor expected : c.Colors) EXPECT_TRUE(colors.count(expected)) << std::hex << expected;
    // Any of the three candidate colours that a case does not list must be absent. So disabled
    // text shows no red, and unshadowed text shows no black.
    for (char other : std::string("rgk"))
      if (!c.Colors.count(PictureColor(other))) {
        EXPECT_FALSE(colors.count(PictureColor(other))) << other;
      }
  }
}

namespace {

// The rectangle holding every painted pixel of an 80x40 object's text or
// shortcut text "I", with text margins 5 (left), 7 (right) and 3 (top).
TRect InkBox(TLuTextAlign align, bool shortCut = false) {
  auto canvas = Canvas(80, 40);
  TLuSkinObject object(nullptr);
  object.SetBoundsRect({0, 0, 80, 40});
  object.SetColor(clNone);
  object.Font()->SetColor(PlatformColorOf('k'));
  object.SetTextMarginLeft(5);
  object.SetTextMarginRight(7);
  object.SetTextMarginTop(3);
  object.SetTextAlign(align);
  (shortCut ? object.SetShortCutText(u"I") : object.SetText(u"I"));
  object.Draw(*canvas->DC());
  // The box starts inverted (left 80, right 0), so the first painted pixel sets all four edges. If
  // nothing is painted, it stays inverted.
  TRect box{80, 40, 0, 0};
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x)
      if (canvas->GetPixel(x, y) != PictureColor('w'))
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
  return box;
}

}  // namespace

// The text rectangle is the bounds less the text margins; the placement puts
// the text in one of its corners, edges or its centre.
TEST(SkinObjectPaintTest, TextLandsWhereItsAlignmentPutsIt) {
  // With margins 5, 7 and 3, the text rectangle is {5,3,73,40}. The checks allow a few pixels of
  // slack for the glyph's own spacing instead of exact positions.
  auto inkBox = [](TLuTextAlign align) { return InkBox(align); };
  TRect topLeft = inkBox(TLuTextAlign::taTopLeft);
  TRect bottomRight = inkBox(TLuTextAlign::taBottomRight);
  TRect centre = inkBox(TLuTextAlign::taCenter);
  EXPECT_GE(topLeft.Left, 5);
  EXPECT_LT(topLeft.Left, 10);
  EXPECT_GE(topLeft.Top, 3);
  EXPECT_LT(topLeft.Top, 10);
  // 73 is the width 80 less the right margin 7, and the ink may not pass it.
  EXPECT_LE(bottomRight.Right, 73);
  EXPECT_GT(bottomRight.Right, 68);
  // No bottom margin is set, so bottom-aligned ink must reach into the lower rows near 40.
  EXPECT_GT(bottomRight.Bottom, 32);
  // The 20-pixel gaps show that centred ink sits well clear of both the left-aligned and the
  // right-aligned position.
  EXPECT_GT(centre.Left, topLeft.Left + 20);
  EXPECT_LT(centre.Right, bottomRight.Right - 20);
}

// A shortcut text (menus) takes the mirrored side of the same row.
TEST(SkinObjectPaintTest, ShortcutTextsTakeTheOtherSide) {
  // A taLeft shortcut moves to the right edge on the same row, and a taTopRight shortcut moves to
  // the top left. A centred shortcut lands exactly where centred text does.
  TRect leftText = InkBox(TLuTextAlign::taLeft);
  TRect leftShortCut = InkBox(TLuTextAlign::taLeft, true);
  TRect rightShortCut = InkBox(TLuTextAlign::taTopRight, true);
  TRect centreShortCut = InkBox(TLuTextAlign::taCenter, true);
  EXPECT_LT(leftText.Right, 20);
  EXPECT_GT(leftShortCut.Left, 60);
  EXPECT_EQ(leftShortCut.Top, leftText.Top);
  EXPECT_LT(rightShortCut.Right, 20);
  EXPECT_LT(rightShortCut.Top, 10);
  EXPECT_EQ(centreShortCut, InkBox(TLuTextAlign::taCenter));
}

// The region of a parent is the union of its visible children's; the parent's
// own rectangle when it paints itself or is not masked.
TEST(SkinObjectPaintTest, RegionsComeFromChildrenOrTheBounds) {
  // Of the four children, only the first two are visible and have area, so only they form the
  // region.
  TLuSkinObject parent(nullptr);
  parent.SetBoundsRect({0, 0, 20, 10});
  Child(parent, {0, 0, 5, 5}, clWhite);
  Child(parent, {10, 5, 20, 10}, clWhite);
  Child(parent, {5, 0, 10, 5}, clWhite)->SetVisible(false);
  Child(parent, {3, 3, 3, 8}, clWhite);  // no area: no region

  std::optional<TRegion> region = parent.GetRegion();
  ASSERT_TRUE(region);
  EXPECT_EQ(*region, TRegion::FromRects({{0, 0, 5, 5}, {10, 5, 20, 10}}));

  // Either DrawIfOwner or clearing Masked makes the region the whole bounds, whatever the children
  // are.
  parent.SetDrawIfOwner(true);
  EXPECT_EQ(*parent.GetRegion(), TRegion(TRect{0, 0, 20, 10}));
  parent.SetDrawIfOwner(false);
  parent.SetMasked(false);
  EXPECT_EQ(*parent.GetRegion(), TRegion(TRect{0, 0, 20, 10}));

  // With zero width the parent has no area, and GetRegion returns no value at all rather than an
  // empty region.
  parent.SetWidth(0);
  EXPECT_FALSE(parent.GetRegion());
}

// ChangeHue on the root also shifts the child's font colour, while the child's clNone colour stays
// clNone.
TEST(SkinObjectPaintTest, ChangeHueShiftsColoursAndFontColoursOfTheWholeTree) {
  TLuSkinObject parent(nullptr);
  // Each expected value is built from the TKColor form of the colour and converted back through
  // KColorToColor, so the test compares in TColor terms.
  parent.SetColor(TColor(0x0000FF));  // red
  parent.Font()->SetColor(TColor(0x00FF00));
  TLuSkinObject* child = Child(parent, {}, clNone);
  child->Font()->SetColor(TColor(0xFF0000));
  parent.ChangeHue(120);
  EXPECT_EQ(parent.Color(), TColor(KColorToColor(ChangeHue(0xFFFF0000u, 120))));
  EXPECT_EQ(parent.Font()->GetColor(), TColor(KColorToColor(ChangeHue(0xFF00FF00u, 120))));
  EXPECT_EQ(child->Color(), clNone);
  EXPECT_EQ(child->Font()->GetColor(), TColor(KColorToColor(ChangeHue(0xFF0000FFu, 120))));
  // Makes sure the hue really moved; otherwise the equalities above could hold with no change at
  // all.
  EXPECT_NE(parent.Color(), TColor(0x0000FF));
}
