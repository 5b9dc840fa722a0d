/*
 * Checks how the state-aware skin objects pick colours and fonts when they paint. An active object
 * switches to its second colour and font when lit, and a text object uses the font that matches
 * its state. PaintedText draws the text "HH" across a 40x20 canvas, and Shows then looks for the
 * colour of a picture letter in the result. Further tests check that hue shifts reach every extra
 * colour and font, and that copies get their own fonts with the same settings.
 */
#include "skin/objects/StateObjects.h"

#include "draw/KColor.h"

#include "SkinObjectFixtures.h"

#include <gtest/gtest.h>

namespace {

// Whether any pixel of the painted object has the colour of letter `c`.
bool Shows(const TLuBitmap& canvas, char c) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if ((canvas.GetPixel(x, y) | 0xFF000000u) == PictureColor(c)) return true;
  return false;
}

template <class TObject>
std::unique_ptr<TLuBitmap> PaintedText(TObject& object) {
  auto canvas = Canvas(40, 20);
  // The bounds cover the whole canvas, so every glyph pixel of "HH" lands on it.
  object.SetBoundsRect({0, 0, 40, 20});
  object.SetText(u"HH");
  object.Draw(*canvas->DC());
  return canvas;
}

// This produces the value a hue change should leave behind: convert to KColor, rotate by delta,
// and convert back.
TColor Shifted(TColor color, int delta) { return TColor(KColorToColor(ChangeHue(KColor(COLORREF(color)), delta))); }

}  // namespace

TEST(StateObjectsTest, ActiveObjectsUseTheirSecondColourAndFontWhenLit) {
  struct TCase {
    bool Active;
    TLuState State;
    bool Lit;
    bool ActiveFontChosen;
  } cases[] = {{false, ssNormal, false, false}, {true, ssNormal, true, false},    {false, ssHot, true, true},
               {false, ssPressed, true, true},  {false, ssFocused, true, true},   {false, ssDisabled, false, false}};
  for (const TCase& c : cases) {
    TLuActiveObject object(nullptr);
    object.SetColor(PlatformColorOf('A'));
    object.SetActiveColor(PlatformColorOf('B'));
    object.Font()->SetColor(PlatformColorOf('r'));
    object.ActiveFont()->SetColor(PlatformColorOf('b'));
    // Both fonts get the same style, so the two drawings differ only in colour.
    object.Font()->SetStyle({fsBold});
    object.ActiveFont()->SetStyle({fsBold});
    object.SetActive(c.Active);
    object.SetState(c.State);
    SCOPED_TRACE(std::to_string(c.Active) + " " + std::to_string(c.State));
    auto canvas = PaintedText(object);
    EXPECT_EQ(Shows(*canvas, 'B'), c.Lit);
    EXPECT_EQ(Shows(*canvas, 'A'), !c.Lit);
    EXPECT_EQ(Shows(*canvas, 'b'), c.Lit);
    EXPECT_EQ(Shows(*canvas, 'r'), !c.Lit);
    EXPECT_EQ(object.GetFont(), c.ActiveFontChosen ? object.ActiveFont() : object.Font());
    // Painting swaps in the active colour only for the duration of the draw; the stored Color()
    // must still be 'A' afterwards.
    EXPECT_EQ(object.Color(), PlatformColorOf('A')) << "the stored colour is back after painting";
  }
}

TEST(StateObjectsTest, TextObjectsUseTheFontOfTheirState) {
  struct TCase {
    TLuState State;
    char Color;
  } cases[] = {{ssNormal, 'r'}, {ssHot, 'b'}, {ssPressed, 'k'}, {ssFocused, 'A'}, {ssDisabled, 'B'}, {ssRollup, 'r'}};
  for (const TCase& c : cases) {
    TLuTextObject object(nullptr);
    // With clNone as the object colour, exactly one of the five letter colours is expected on the
    // canvas.
    object.SetColor(clNone);
    TFont* fonts[] = {object.Font(), object.FontHot(), object.FontPressed(), object.FontFocused(),
                      object.FontDisabled()};
    const char colors[] = "rbkAB";
    for (int i = 0; i < 5; ++i) {
      fonts[i]->SetColor(PlatformColorOf(colors[i]));
      fonts[i]->SetStyle({fsBold});
    }
    object.SetState(c.State);
    auto canvas = PaintedText(object);
    for (char color : std::string(colors)) EXPECT_EQ(Shows(*canvas, color), color == c.Color) << c.State << color;
    EXPECT_EQ(object.GetFont()->GetColor(), PlatformColorOf(c.Color));
    // Picking a state font must not overwrite the base font's colour.
    EXPECT_EQ(object.Font()->GetColor(), PlatformColorOf('r'));
  }
}

TEST(StateObjectsTest, HueChangesReachEveryExtraColourAndFont) {
  TLuActiveObject active(nullptr);
  active.SetActiveColor(TColor(0x0000FF));
  active.ActiveFont()->SetColor(TColor(0x00FF00));
  active.ChangeHue(60);
  EXPECT_EQ(active.ActiveColor(), Shifted(TColor(0x0000FF), 60));
  EXPECT_EQ(active.ActiveFont()->GetColor(), Shifted(TColor(0x00FF00), 60));
  // clNone is not a real colour, so a hue change leaves it untouched.
  active.SetActiveColor(clNone);
  active.ChangeHue(60);
  EXPECT_EQ(active.ActiveColor(), clNone);

  TLuTextObject text(nullptr);
  TFont* fonts[] = {text.Font(), text.FontHot(), text.FontPressed(), text.FontFocused(), text.FontDisabled()};
  for (TFont* font : fonts) font->SetColor(TColor(0x0000C0));
  text.ChangeHue(90);
  for (TFont* font : fonts) EXPECT_EQ(font->GetColor(), Shifted(TColor(0x0000C0), 90));
}

TEST(StateObjectsTest, CopiesKeepTheExtraColoursAndFonts) {
  TLuTextObject text(nullptr);
  text.FontPressed()->SetName("Courier New");
  text.FontDisabled()->SetColor(clGray);
  // CreateCopy must return a TLuTextObject, so the dynamic_cast below succeeds.
  std::unique_ptr<TLuSkinObject> copy(TLuSkinObject::CreateCopy(&text, nullptr));
  auto copied = dynamic_cast<TLuTextObject*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->FontPressed()->GetName(), "Courier New");
  EXPECT_EQ(copied->FontDisabled()->GetColor(), clGray);
  // The copy carries equal font settings but in separate TFont objects, not shared pointers.
  EXPECT_NE(copied->FontPressed(), text.FontPressed());
}
