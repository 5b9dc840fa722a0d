/*
 * Checks which colour and font the state-aware objects use in each state, that hover lights an
 * object and its children, how hue shifts reach the state colours, and that a link object paints
 * only while designing. Fill draws an object over a 1x1 canvas and returns that pixel as a
 * platform colour. TextInks draws "HH" with no background fill over white and looks for any pixel
 * of one picture letter's exact colour.
 */
#include "skin/objects/ActiveSkinObject.h"
#include "skin/objects/ColorButtonObject.h"
#include "skin/objects/LinkSkinObject.h"

#include "SkinObjectFixtures.h"

#include <gtest/gtest.h>

namespace {

// Five distinct colours, one per state, so a filled pixel tells which state colour was used.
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

// Whether the object's text "HH" in a large bold font paints pixels of
// exactly the colour of the picture letter `ink`.
bool TextInks(TLuSkinObject& object, char ink) {
  auto target = Canvas(60, 20, 'w');
  object.SetBoundsRect({0, 0, 60, 20});
  // clNone leaves the background unfilled, so only the text can produce the ink colour.
  object.SetColor(clNone);
  object.SetText(u"HH");
  object.Draw(*target->DC());
  for (int y = 0; y < target->Height(); ++y)
    for (int x = 0; x < target->Width(); ++x)
      if ((target->GetPixel(x, y) | 0xFF000000u) == PictureColor(ink)) return true;
  return false;
}

// Large and bold so the strokes hold pixels of the full ink colour and not only blended edges.
void UseLargeBoldFont(TFont& font, char ink) {
  font.SetHeight(-14);
  font.SetStyle({fsBold});
  font.SetColor(PlatformColorOf(ink));
}

}  // namespace

// The window's active flag makes no difference: only ssHot and ssFocused fill with the active
// colour, and Color() keeps the normal colour throughout.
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

TEST(ActiveSkinObjectTest, TextTakesTheActiveFontOnlyWhileHotOrFocused) {
  for (TLuState state : {ssNormal, ssHot, ssPressed, ssFocused}) {
    SCOPED_TRACE(state);
    TLuActiveSkinObject item(nullptr);
    UseLargeBoldFont(*item.Font(), 'r');
    UseLargeBoldFont(*item.ActiveFont(), 'b');
    item.SetState(state);
    const bool lit = state == ssHot || state == ssFocused;
    EXPECT_EQ(TextInks(item, 'b'), lit);
    EXPECT_EQ(TextInks(item, 'r'), !lit);
  }
}

// SetParentControl lets the repaint requests reach the control. Hover and leave each send one for
// the item itself, and hover also sets the child's state to ssHot.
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

// The active font's colour follows the shifted active colour; clNone is left as it is.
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

// ssMaximized has no colour of its own and fills with the normal one.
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

TEST(ColorButtonObjectTest, TextTakesTheStatesFont) {
  const struct {
    TLuState State;
    char Ink;
  } cases[] = {{ssNormal, 'r'}, {ssHot, 'b'}, {ssPressed, 'g'}, {ssFocused, 'C'}, {ssDisabled, 'A'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.State);
    TLuColorButtonObject face(nullptr);
    // TextInks clears only the normal colour; the state colours are cleared here so no state fill
    // covers the canvas.
    for (auto setColor : {&TLuColorButtonObject::SetHotColor, &TLuColorButtonObject::SetPressedColor,
                          &TLuColorButtonObject::SetFocusedColor, &TLuColorButtonObject::SetDisabledColor})
      (face.*setColor)(clNone);
    UseLargeBoldFont(*face.Font(), 'r');
    UseLargeBoldFont(*face.HotFont(), 'b');
    UseLargeBoldFont(*face.PressedFont(), 'g');
    UseLargeBoldFont(*face.FocusedFont(), 'C');
    UseLargeBoldFont(*face.DisabledFont(), 'A');
    face.SetState(c.State);
    // Each state's text must show its own font's ink and none of the other four.
    for (char ink : std::string("rbgCA")) EXPECT_EQ(TextInks(face, ink), ink == c.Ink) << ink;
  }
}

// An unset hot colour fills black, and ChangeHue leaves the state colours alone.
TEST(ColorButtonObjectTest, StateColoursDefaultToBlackAndIgnoreHueShifts) {
  TLuColorButtonObject face(nullptr);
  face.SetState(ssHot);
  EXPECT_EQ(Fill(face), clBlack);

  face.SetHotColor(clRed);
  face.ChangeHue(85);
  EXPECT_EQ(face.HotColor(), clRed);
}

// Outside ssDesign the link draws nothing. In ssDesign it draws its 4x3 bounds as a black frame
// around white.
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
