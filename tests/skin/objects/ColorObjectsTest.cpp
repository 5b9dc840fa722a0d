#include "skin/objects/ActiveSkinObject.h"
#include "skin/objects/ColorButtonObject.h"
#include "skin/objects/LinkSkinObject.h"

#include "SkinObjectFixtures.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Normal = TColor(0x000001);
constexpr TColor Hot = TColor(0x000002);
constexpr TColor Pressed = TColor(0x000003);
constexpr TColor Focused = TColor(0x000004);
constexpr TColor Disabled = TColor(0x000005);

// The colour the object fills its 1x1 rectangle with.
TColor Fill(TLuSkinObject& object) {
  auto target = Canvas(1, 1, 'g');
  object.SetBoundsRect({0, 0, 1, 1});
  object.Draw(*target->DC());
  return TColor(KColorToColor(target->GetPixel(0, 0)));
}

}  // namespace

TEST(ActiveSkinObjectTest, OnlyHotAndFocusedUseTheActiveColour) {
  const struct {
    TLuState State;
    bool WindowActive;
    TColor Expected;
  } cases[] = {{ssNormal, false, Normal}, {ssNormal, true, Normal}, {ssHot, false, Hot},
               {ssFocused, false, Hot},   {ssPressed, false, Normal}, {ssDisabled, false, Normal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.State);
    TLuActiveSkinObject item(nullptr);
    item.SetColor(Normal);
    item.SetActiveColor(Hot);
    item.SetActive(c.WindowActive);
    item.SetState(c.State);
    EXPECT_EQ(Fill(item), c.Expected);
    EXPECT_EQ(item.Color(), Normal);
  }
}

TEST(ActiveSkinObjectTest, HoverLightsTheObjectAndItsChildren) {
  TPaintingControl control;
  TLuActiveSkinObject item(nullptr);
  auto child = new TLuSkinObject(&item);
  item.SetParentControl(&control);
  item.MouseHover();
  EXPECT_EQ(item.State(), ssHot);
  EXPECT_EQ(child->State(), ssHot);
  item.MouseLeave();
  EXPECT_EQ(item.State(), ssNormal);
  EXPECT_EQ(control.Invalidated, (std::vector<TLuSkinObject*>(2, &item)));
}

TEST(ActiveSkinObjectTest, HueShiftReachesTheActiveColourButNotNone) {
  TLuActiveSkinObject item(nullptr);
  item.SetActiveColor(clRed);
  item.ActiveFont()->SetColor(clRed);
  item.ChangeHue(85);  // a third of the way round: red becomes green
  EXPECT_EQ(item.ActiveColor(), ChangeColorHue(clRed, 85));
  EXPECT_NE(item.ActiveColor(), clRed);
  EXPECT_EQ(item.ActiveFont()->GetColor(), item.ActiveColor());

  item.SetActiveColor(clNone);
  item.ChangeHue(85);
  EXPECT_EQ(item.ActiveColor(), clNone);
}

TEST(ColorButtonObjectTest, EachControlStatePaintsItsOwnColour) {
  const struct {
    TLuState State;
    TColor Expected;
  } cases[] = {{ssNormal, Normal},     {ssHot, Hot},           {ssPressed, Pressed}, {ssFocused, Focused},
               {ssDisabled, Disabled}, {ssMaximized, Normal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.State);
    TLuColorButtonObject face(nullptr);
    face.SetColor(Normal);
    face.SetHotColor(Hot);
    face.SetPressedColor(Pressed);
    face.SetFocusedColor(Focused);
    face.SetDisabledColor(Disabled);
    face.SetState(c.State);
    EXPECT_EQ(Fill(face), c.Expected);
    EXPECT_EQ(face.Color(), Normal);
  }
}

TEST(ColorButtonObjectTest, StateColoursDefaultToBlackAndIgnoreHueShifts) {
  TLuColorButtonObject face(nullptr);
  face.SetState(ssHot);
  EXPECT_EQ(Fill(face), clBlack);

  face.SetHotColor(clRed);
  face.ChangeHue(85);
  EXPECT_EQ(face.HotColor(), clRed);
}

TEST(LinkSkinObjectTest, PaintsOnlyInTheEditingDisplay) {
  TLuLinkSkinObject link(nullptr);
  link.SetBoundsRect({1, 1, 5, 4});
  auto target = Canvas(6, 5, 'g');
  link.Draw(*target->DC());
  EXPECT_EQ(PictureOf(*target), std::vector<std::string>(5, "gggggg"));

  // A white box in a black frame; the empty name draws no text.
  link.SetState(ssDesign);
  link.Draw(*target->DC());
  EXPECT_EQ(PictureOf(*target), (std::vector<std::string>{"gggggg", "gkkkkg", "gkwwkg", "gkkkkg", "gggggg"}));
}
