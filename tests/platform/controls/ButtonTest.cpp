#include "ControlsFixture.h"

#include "platform/controls/Button.h"
#include "platform/gfx/SystemColors.h"

#include <vector>

namespace {

// A focusable control that keeps the keys its dialog code claims.
class TKeyTaker : public TWinControl {
public:
  explicit TKeyTaker(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_GETDLGCODE) {
      message.Result = DlgCode;
      return;
    }
    TWinControl::Dispatch(message);
  }
  LRESULT DlgCode = 0;
  std::vector<WORD> Keys;

protected:
  void KeyDown(WORD& key, unsigned shift) override {
    Keys.push_back(key);
    TWinControl::KeyDown(key, shift);
  }
};

class TButtonTest : public TControlsTest {
protected:
  TButtonTest() {
    OK->SetCaption("OK");
    OK->SetDefault(true);
    Quit->SetCaption("Quit");
    Quit->SetCancel(true);
    OK->OnClick = TNotifyEvent([this](TObject*) { ++OKClicks; });
    Quit->OnClick = TNotifyEvent([this](TObject*) { ++QuitClicks; });
    Driver.Process();
  }
  TPoint Centre(const TControl& c) const { return At(c, c.GetWidth() / 2, c.GetHeight() / 2); }

  TButton* OK = Make<TButton>(TRect::FromSize(20, 60, 75, 25));
  TButton* Quit = Make<TButton>(TRect::FromSize(110, 60, 75, 25));
  TKeyTaker* Taker = Make<TKeyTaker>(TRect::FromSize(20, 120, 100, 40));
  int OKClicks = 0;
  int QuitClicks = 0;
};

TEST_F(TButtonTest, HasTheClassicDefaults) {
  TButton button(nullptr);
  EXPECT_EQ(button.BoundsRect(), TRect::FromSize(0, 0, 75, 25));
  EXPECT_TRUE(button.GetTabStop());
  EXPECT_EQ(button.GetColor(), clBtnFace);
  EXPECT_FALSE(button.GetDefault());
  EXPECT_FALSE(button.GetCancel());
}

TEST_F(TButtonTest, ClickFiresOnReleaseInsideOnly) {
  Driver.Press(Centre(*Quit));
  EXPECT_TRUE(Quit->Pressed());
  EXPECT_EQ(QuitClicks, 0);
  Driver.Release(Centre(*Quit));
  EXPECT_FALSE(Quit->Pressed());
  EXPECT_EQ(QuitClicks, 1);
  EXPECT_TRUE(Quit->Focused());

  // Leaving while held pops the button up; coming back presses it again.
  Driver.Press(Centre(*Quit));
  Driver.MoveMouse(At(*Quit, 80, 12));
  EXPECT_FALSE(Quit->Pressed());
  Driver.MoveMouse(At(*Quit, 74, 24));
  EXPECT_TRUE(Quit->Pressed());
  Driver.MoveMouse(At(*Quit, 75, 12));
  Driver.Release(At(*Quit, 75, 12));
  EXPECT_FALSE(Quit->Pressed());
  EXPECT_EQ(QuitClicks, 1);
}

TEST_F(TButtonTest, QuickSecondClickIsAnotherClick) {
  Driver.Click(Centre(*OK));
  Driver.Click(Centre(*OK));
  EXPECT_EQ(OKClicks, 2);
}

TEST_F(TButtonTest, RightButtonAndDisabledButtonDoNotClick) {
  Driver.Click(Centre(*OK), TMouseButton::Right);
  OK->SetEnabled(false);
  Driver.Click(Centre(*OK));
  EXPECT_EQ(OKClicks, 0);
}

TEST_F(TButtonTest, SpacePressesAndClicksOnRelease) {
  Quit->SetFocus();
  Driver.KeyDown(VK_SPACE);
  EXPECT_TRUE(Quit->Pressed());
  EXPECT_EQ(QuitClicks, 0);
  Driver.KeyUp(VK_SPACE);
  EXPECT_FALSE(Quit->Pressed());
  EXPECT_EQ(QuitClicks, 1);

  // A Space that went down elsewhere does not click the button it is released on.
  Taker->SetFocus();
  Driver.KeyDown(VK_SPACE);
  Quit->SetFocus();
  Driver.KeyUp(VK_SPACE);
  EXPECT_EQ(QuitClicks, 1);
}

// Enter and Escape from each focus, with and without a default and a cancel button.
TEST_F(TButtonTest, EnterAndEscapeGoToTheFocusedDefaultOrCancelButton) {
  struct TCase {
    const char* Focus;
    int Key;
    LRESULT TakerDlgCode;
    bool OKIsDefault;
    bool QuitIsCancel;
    int OKClicks;
    int QuitClicks;
  } cases[] = {
      {"taker", VK_RETURN, 0, true, true, 1, 0},                // a control without claims: the default button
      {"taker", VK_RETURN, DLGC_WANTALLKEYS, true, true, 0, 0}, // the control keeps Enter
      {"quit", VK_RETURN, 0, true, true, 0, 1},                 // a focused button clicks itself
      {"ok", VK_RETURN, 0, true, true, 1, 0},
      {"taker", VK_RETURN, 0, false, true, 0, 0},               // no default button: nothing
      {"taker", VK_ESCAPE, 0, true, true, 0, 1},                // the cancel button
      {"ok", VK_ESCAPE, 0, true, true, 0, 1},                   // ... from a focused button too
      {"taker", VK_ESCAPE, 0, true, false, 0, 0},               // no cancel button: nothing
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Focus) + (c.Key == VK_RETURN ? " Enter" : " Escape") + " dlgcode " +
                 std::to_string(c.TakerDlgCode) + (c.OKIsDefault ? " default" : "") + (c.QuitIsCancel ? " cancel" : ""));
    OKClicks = QuitClicks = 0;
    Taker->Keys.clear();
    Taker->DlgCode = c.TakerDlgCode;
    OK->SetDefault(c.OKIsDefault);
    Quit->SetCancel(c.QuitIsCancel);
    (std::string(c.Focus) == "taker" ? static_cast<TWinControl*>(Taker)
     : std::string(c.Focus) == "quit" ? Quit : OK)->SetFocus();
    Driver.PressKey(c.Key);
    EXPECT_EQ(OKClicks, c.OKClicks);
    EXPECT_EQ(QuitClicks, c.QuitClicks);
    if (c.TakerDlgCode) {
      EXPECT_EQ(Taker->Keys, std::vector<WORD>{WORD(c.Key)});
    }
  }
}

TEST_F(TButtonTest, RaisedFaceAndDefaultFrame) {
  Taker->SetFocus();
  TSurface shot = Shot();
  const COLORREF face = Sys(COLOR_BTNFACE), light = Sys(COLOR_BTNHIGHLIGHT), shadow = Sys(COLOR_BTNSHADOW);
  const COLORREF black = RGB(0, 0, 0);
  // Quit: raised, no frame.
  EXPECT_EQ(ColorAt(shot, *Quit, 0, 0), light);
  EXPECT_EQ(ColorAt(shot, *Quit, 73, 0), light);
  EXPECT_EQ(ColorAt(shot, *Quit, 74, 0), black);
  EXPECT_EQ(ColorAt(shot, *Quit, 74, 24), black);
  EXPECT_EQ(ColorAt(shot, *Quit, 73, 23), shadow);
  EXPECT_EQ(ColorAt(shot, *Quit, 1, 1), face);
  EXPECT_EQ(ColorAt(shot, *Quit, 5, 12), face);
  // OK: the default frame goes around the same face.
  EXPECT_EQ(ColorAt(shot, *OK, 0, 0), black);
  EXPECT_EQ(ColorAt(shot, *OK, 1, 1), light);
  EXPECT_EQ(ColorAt(shot, *OK, 73, 23), black);
  EXPECT_EQ(ColorAt(shot, *OK, 72, 22), shadow);
  EXPECT_EQ(ColorAt(shot, *OK, 2, 2), face);
}

TEST_F(TButtonTest, PressedFaceAndFocusMovesTheDefaultFrame) {
  Driver.Press(Centre(*Quit));
  TSurface held = Shot();
  const COLORREF face = Sys(COLOR_BTNFACE), light = Sys(COLOR_BTNHIGHLIGHT), shadow = Sys(COLOR_BTNSHADOW);
  EXPECT_EQ(ColorAt(held, *Quit, 0, 0), RGB(0, 0, 0));  // focused: it is the default now
  EXPECT_EQ(ColorAt(held, *Quit, 1, 1), shadow);
  EXPECT_EQ(ColorAt(held, *Quit, 73, 23), shadow);
  EXPECT_EQ(ColorAt(held, *Quit, 2, 2), face);
  EXPECT_EQ(ColorAt(held, *OK, 0, 0), light);  // and OK has lost its frame
  EXPECT_EQ(CountColor(held, *OK, face ^ 0xFFFFFF), 0);  // no focus rectangle on OK

  Driver.Release(Centre(*Quit));
  TSurface released = Shot();
  EXPECT_EQ(ColorAt(released, *Quit, 1, 1), light);
  EXPECT_GT(CountColor(released, *Quit, face ^ 0xFFFFFF), 20);  // the dotted focus rectangle

  Taker->SetFocus();  // focus off the buttons: OK takes the frame back
  TSurface away = Shot();
  EXPECT_EQ(ColorAt(away, *OK, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(ColorAt(away, *Quit, 0, 0), light);
  EXPECT_EQ(CountColor(away, *Quit, face ^ 0xFFFFFF), 0);
}

}  // namespace
