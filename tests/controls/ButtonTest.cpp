// The button: state mapping for the skin, transparency adoption, glyph cells,
// mouse and keyboard clicks, default and cancel buttons, and what it draws.
#include "SkinControlsFixture.h"
#include "TestSkin.h"

#include "controls/SkinButton.h"
#include "controls/SkinLabel.h"
#include "skin/objects/BitmapObjects.h"

#include "platform/gfx/SystemColors.h"
#include "platform/win/VirtualKeys.h"

namespace {

// Fixture: one 80x30 button at (20,20) captioned "Go", whose clicks count into Clicks. Process
// lets pending driver work finish before each test.
class TButtonTest : public TSkinControlsTest {
protected:
  TButtonTest() {
    Button->SetCaption(u"Go");
    Button->OnClick = TNotifyEvent([this](TObject*) { ++Clicks; });
    Driver.Process();
  }
  // Integer halves: an 80x30 button gives (40,15).
  TPoint Centre(const TControl& c) const { return At(c, c.GetWidth() / 2, c.GetHeight() / 2); }

  // Initialised in declaration order, so the manager exists before the button is made.
  TLuVestrel* Manager = MakeSkinnedManager(Form);
  TLuSkinButton* Button = Make<TLuSkinButton>(TRect::FromSize(20, 20, 80, 30));
  int Clicks = 0;
};

TEST_F(TButtonTest, HasItsDefaults) {
  // A button with no owner, never placed on the form, shows the bare defaults.
  TLuSkinButton button(nullptr);
  EXPECT_EQ(button.BoundsRect(), TRect::FromSize(0, 0, 75, 25));
  EXPECT_EQ(button.GetPerformance(), kspDoubleBuffer);
  EXPECT_EQ(button.GetColor(), TColor(GetSysColor(COLOR_BTNFACE)));
  EXPECT_TRUE(button.GetTabStop());
  EXPECT_EQ(button.GetSkinObject(), "Button");
  EXPECT_EQ(button.GetVersion(), "3.3.1");
  EXPECT_EQ(button.GetNumGlyphs(), 1);
  EXPECT_EQ(button.GetSpacing(), 4);
}

// Priority shown by the table: disabled beats pressed, pressed beats hot, hot beats focused, and
// an active default counts as focused.
TEST_F(TButtonTest, SkinStateFollowsDisabledPressedHotFocusedInThatOrder) {
  auto* other = Make<TLuSkinButton>(TRect::FromSize(200, 20, 80, 30));
  struct TCase {
    bool enabled, pressed, hot, focused, activeDefault;
    TLuState state;
    COLORREF face;
  };
  const TCase cases[] = {
      {true, false, false, false, false, ssNormal, FaceNormal},
      {true, false, false, false, true, ssFocused, FaceFocused},
      {true, false, false, true, false, ssFocused, FaceFocused},
      {true, false, true, true, false, ssHot, FaceHot},
      {true, true, true, true, false, ssPressed, FacePressed},
      {false, true, true, false, true, ssDisabled, FaceDisabled},
  };
  Button->SetVestrel(Manager);
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.state));
    // Moving focus and the mouse to the other button first clears what the previous case left.
    other->SetFocus();
    Driver.MoveMouse(At(*other, 5, 5));
    Button->SetEnabled(c.enabled);
    if (c.focused) Button->SetFocus();
    Button->SetActiveDefault(c.activeDefault);
    if (c.hot) Driver.MoveMouse(Centre(*Button));
    Button->SetState(c.pressed ? kbsPressed : kbsNormal);
    EXPECT_EQ(Button->SkinState(), c.state);
    // (5,3) lies inside the face, so it shows the skin's colour for that state.
    EXPECT_EQ(ColorAt(Shot(), *Button, 5, 3), c.face);
  }
}

TEST_F(TButtonTest, AFacePictureWithSeeThroughPartsMakesTheButtonTransparent) {
  auto* face = dynamic_cast<TLuBitmapObject*>(Manager->Source()->GetObjectByName("Button")->FindObjectByName("Face"));
  ASSERT_NE(face, nullptr);
  struct TCase {
    bool masked, border, angles, transparent;
  };
  // Any one of masked, masked border or masked angles makes the button transparent, and none
  // leaves it opaque.
  for (TCase c : {TCase{false, false, false, false}, {true, false, false, true}, {false, true, false, true},
                  {false, false, true, true}}) {
    face->SetMasked(c.masked);
    face->SetMaskedBorder(c.border);
    face->SetMaskedAngles(c.angles);
    // Starts from the opposite value, so only SetVestrel can produce the expected one.
    Button->SetTransparent(!c.transparent);
    Button->SetVestrel(Manager);
    EXPECT_EQ(Button->GetTransparent(), c.transparent);
  }
}

TEST_F(TButtonTest, GlyphStripsTellTheirCells) {
  struct TCase {
    int width, height, cells;
  };
  Button->SetNumGlyphs(3);
  // Cases run in order, so the 50-wide strip keeps the 1 that the 80-wide one left. 64/16 gives 4
  // and 32/16 gives 2.
  for (TCase c : {TCase{64, 16, 4}, {80, 16, 1}, {50, 16, 1}, {32, 16, 2}}) {
    TBitmap glyph;
    glyph.SetSize(c.width, c.height);
    Button->SetGlyph(&glyph);
    EXPECT_EQ(Button->GetNumGlyphs(), c.cells) << c.width;
  }
  // A strip whose width is no multiple of its height keeps the count.
  Button->SetNumGlyphs(3);
  TBitmap odd;
  odd.SetSize(50, 16);
  Button->SetGlyph(&odd);
  EXPECT_EQ(Button->GetNumGlyphs(), 3);
}

TEST_F(TButtonTest, AStockKindSetsCaptionResultGlyphAndDefault) {
  // bkOK sets the caption, modal result 1, two 16x16 glyph cells and Default.
  Button->SetKind(bkOK);
  EXPECT_EQ(Button->GetCaption(), u"\u597D");
  EXPECT_EQ(Button->GetModalResult(), 1);
  EXPECT_EQ(Button->GetNumGlyphs(), 2);
  EXPECT_TRUE(Button->GetDefault());
  EXPECT_EQ(Button->GlyphCellSize(), (TSize{16, 16}));
  Button->SetKind(bkCancel);
  EXPECT_EQ(Button->GetModalResult(), 2);
  EXPECT_FALSE(Button->GetDefault());
  // After bkCancel, the caption is the cancel one, and bkCustom leaves it there.
  Button->SetKind(bkCustom);  // keeps what the kind gave
  EXPECT_EQ(Button->GetCaption(), u"\u53D6\u6D88");

  // While loading, a caption already read stays.
  TLuSkinButton loading(nullptr);
  loading.SetCaption(u"Fine");
  // With csLoading set, the caption read so far survives, but the result and Default still change.
  loading.SetStateFlag(csLoading, true);
  loading.SetKind(bkOK);
  EXPECT_EQ(loading.GetCaption(), u"Fine");
  EXPECT_EQ(loading.GetModalResult(), 1);
  EXPECT_TRUE(loading.GetDefault());
}

// A press focuses and presses the button. Leaving the area while dragging drops the state, and
// only a release inside clicks.
TEST_F(TButtonTest, ClicksOnReleaseInsideOnly) {
  Driver.Press(Centre(*Button));
  EXPECT_EQ(Button->GetState(), kbsPressed);
  EXPECT_TRUE(Button->Focused());
  Driver.MoveMouse(At(*Button, 40, 30));  // the bottom edge still counts while dragging
  EXPECT_EQ(Button->GetState(), kbsPressed);
  // x 80 is just past the 80-wide button, so the state falls back to normal.
  Driver.MoveMouse(At(*Button, 80, 10));
  EXPECT_EQ(Button->GetState(), kbsNormal);
  Driver.Release(At(*Button, 40, 30));  // ...but a release there does not click
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(Button->GetState(), kbsNormal);
  // Opposite corners, both inside, give exactly one click.
  Driver.Press(At(*Button, 0, 0));
  Driver.Release(At(*Button, 79, 29));
  EXPECT_EQ(Clicks, 1);
}

// Space presses on key-down and clicks on key-up. Return clicks the focused button. Escape clicks
// only a Cancel button, and Shift+Return clicks nothing.
TEST_F(TButtonTest, SpaceEnterAndEscapeClick) {
  Button->SetFocus();
  Driver.KeyDown(VK_SPACE);
  EXPECT_EQ(Button->GetState(), kbsPressed);
  Driver.KeyUp(VK_SPACE);
  EXPECT_EQ(Clicks, 1);
  Driver.KeyUp(VK_SPACE);  // a release without a press clicks too
  EXPECT_EQ(Clicks, 2);
  Driver.PressKey(VK_RETURN);  // focused
  EXPECT_EQ(Clicks, 3);
  Driver.PressKey(VK_ESCAPE);  // not the cancel button
  EXPECT_EQ(Clicks, 3);
  Button->SetCancel(true);
  Driver.PressKey(VK_ESCAPE);
  EXPECT_EQ(Clicks, 4);
  Driver.PressKey(VK_RETURN, ssShift);
  EXPECT_EQ(Clicks, 4);
}

// The default button answers Return while a non-button control has the focus. Once another button
// is focused, ActiveDefault drops and Return goes to that button.
TEST_F(TButtonTest, TheDefaultButtonStepsBackWhileAnotherButtonHasTheFocus) {
  auto* other = Make<TLuSkinButton>(TRect::FromSize(200, 20, 80, 30));
  int otherClicks = 0;
  other->OnClick = TNotifyEvent([&](TObject*) { ++otherClicks; });
  auto* field = Make<TLuCustomControl>(TRect::FromSize(20, 100, 80, 30));
  field->SetTabStop(true);
  Button->SetDefault(true);
  field->SetFocus();
  Driver.Process();
  EXPECT_TRUE(Button->GetActiveDefault());
  Driver.PressKey(VK_RETURN);
  EXPECT_EQ(Clicks, 1);
  other->SetFocus();
  Driver.Process();
  EXPECT_FALSE(Button->GetActiveDefault());
  Driver.PressKey(VK_RETURN);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(otherClicks, 1);
}

// The accelerator letter matches regardless of case ('n' finds &Name). A button clicks and takes
// focus, and a label hands focus to its FocusControl.
TEST_F(TButtonTest, CaptionAcceleratorsClickButtonsAndFocusALabelsControl) {
  Button->SetCaption(u"&Go");
  auto* field = Make<TLuCustomControl>(TRect::FromSize(20, 100, 80, 30));
  field->SetTabStop(true);
  auto* label = Make<TLuSkinLabel>(TRect::FromSize(20, 140, 80, 20));
  label->SetCaption(u"&Name");
  label->SetFocusControl(field);
  Form->Perform(CM_DIALOGCHAR, 'G', 0);
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(Button->Focused());
  Form->Perform(CM_DIALOGCHAR, 'n', 0);
  EXPECT_TRUE(field->Focused());
  Form->Perform(CM_DIALOGCHAR, 'x', 0);
  EXPECT_EQ(Clicks, 1);
  // "&&" is a literal ampersand, the letter comes back lower-cased, and a trailing '&' names no
  // letter.
  EXPECT_EQ(CaptionAccelerator(u"Save && &Quit"), u'q');
  EXPECT_EQ(CaptionAccelerator(u"A && B&"), 0);
}

TEST_F(TButtonTest, AClickHandsTheModalResultToTheForm) {
  Button->SetModalResult(6);
  // The button's modal result 6 is copied onto the form by the click.
  Driver.Click(Centre(*Button));
  EXPECT_EQ(Form->GetModalResult(), 6);
}

TEST_F(TButtonTest, ShowCaptionAndShowGlyphChooseWhatTheSkinnedButtonDraws) {
  Button->SetVestrel(Manager);
  Button->SetCaption(u"MMMM");
  // Counts pixels within 20 of the colour in the button's own picture.
  auto count = [&](COLORREF color) { return CountNear(Picture(*Button), color, 20); };
  // The skin's caption colour, then the plain caption in the font's colour.
  EXPECT_GT(count(TextNormal), 10);
  EXPECT_EQ(count(RGB(0, 0, 0)), 0);
  Button->SetShowCaption(false);
  Button->Invalidate();
  EXPECT_GT(count(RGB(0, 0, 0)), 10);
  // Once the caption is hidden from the skin, the skin's caption colour mostly disappears.
  EXPECT_LT(count(TextNormal), count(RGB(0, 0, 0)) / 2);

  TBitmap glyph;
  glyph.SetSize(8, 8);
  glyph.Canvas().Brush().Color = TColor(RGB(255, 0, 255));
  glyph.Canvas().FillRect({0, 0, 8, 8});
  glyph.Canvas().Brush().Color = TColor(RGB(0, 200, 200));
  glyph.Canvas().FillRect({2, 2, 6, 6});
  Button->SetGlyph(&glyph);
  // The core spans (2,2) to (6,6), which is 4x4 = 16 pixels. The magenta surround is never drawn.
  EXPECT_EQ(count(RGB(0, 200, 200)), 16);  // the glyph's core, its key left out
  Button->SetShowGlyph(false);
  Button->Invalidate();
  EXPECT_EQ(count(RGB(0, 200, 200)), 0);
}

}  // namespace
