// The skin-binding protocol: resolving the private copy, the skin change seen
// as before/after, other managers' broadcasts, renaming, a manager going away,
// and skinned controls read from a layout.
#include "SkinControlsFixture.h"
#include "TestSkin.h"

#include "controls/SkinButton.h"
#include "controls/SkinLabel.h"
#include "skin/SkinMessages.h"

#include "platform/gfx/SystemColors.h"

#include <string>
#include <vector>

namespace {

// Notes, for each skin message, whether it had a copy before and after handling it.
class TRecordingButton : public TLuSkinButton {
public:
  using TLuSkinButton::TLuSkinButton;
  // Each entry is "before" or "change", then whether a copy existed going in and whether one
  // existed coming out, as in "before:copy->none". Any other message passes through unlogged.
  std::vector<std::string> Log;
  void Dispatch(TMessage& message) override {
    bool skinMessage = message.Msg == WM_BEFORESKINCHANGE || message.Msg == WM_SKINCHANGE;
    std::string entry = message.Msg == WM_BEFORESKINCHANGE ? "before" : "change";
    if (skinMessage) entry += SkinCopy() ? ":copy" : ":none";
    TLuSkinButton::Dispatch(message);
    if (skinMessage) Log.push_back(entry + (SkinCopy() ? "->copy" : "->none"));
  }
};

// FaceCentre samples the screen at (40, 3) of the 80 by 30 button, where its face colour shows.
class TSkinBindingTest : public TSkinControlsTest {
protected:
  TLuVestrel* Manager = MakeSkinnedManager(Form);
  TRecordingButton* Button = Make<TRecordingButton>(TRect::FromSize(20, 20, 80, 30));
  COLORREF FaceCentre() { return ColorAt(Shot(), *Button, 40, 3); }
};

// The control holds its own copy of the skin object, not the source's object itself.
TEST_F(TSkinBindingTest, AManagerWithTheNamedObjectSkinsTheControl) {
  EXPECT_FALSE(Button->UseSkin());
  EXPECT_EQ(FaceCentre(), GetSysColor(COLOR_BTNFACE));
  Button->SetVestrel(Manager);
  ASSERT_NE(Button->SkinCopy(), nullptr);
  EXPECT_NE(Button->SkinCopy(), Manager->Source()->GetObjectByName("Button"));
  EXPECT_TRUE(Button->UseSkin());
  EXPECT_EQ(FaceCentre(), FaceNormal);
}

TEST_F(TSkinBindingTest, WithoutAUsableSkinTheControlDrawsPlain) {
  Button->SetVestrel(Manager);
  // In the middle of a change the source hands out nothing.
  Manager->Source()->SetChanging(true);
  EXPECT_FALSE(Button->UseSkin());
  EXPECT_EQ(FaceCentre(), GetSysColor(COLOR_BTNFACE));
  Manager->Source()->SetChanging(false);
  EXPECT_TRUE(Button->UseSkin());

  // A name the skin lacks, and an empty skin.
  Button->SetSkinObject("Missing");
  Button->SetVestrel(Manager);
  EXPECT_EQ(Button->SkinCopy(), nullptr);
  EXPECT_FALSE(Button->UseSkin());
  Button->SetSkinObject("button");  // lookups ignore case
  Button->SetVestrel(Manager);
  EXPECT_TRUE(Button->UseSkin());
  Manager->Source()->Clear();
  EXPECT_FALSE(Button->UseSkin());
  EXPECT_EQ(FaceCentre(), GetSysColor(COLOR_BTNFACE));
}

// The in-memory skin is saved to a file and loaded into a second manager, which has no skin until
// the file is set. The first load has no copy to drop, so only WM_SKINCHANGE changes anything; the
// reload drops the copy on the before-message and builds a new one on the after-message.
TEST_F(TSkinBindingTest, ASkinChangeDropsTheCopyBeforeAndRemakesItAfter) {
  std::filesystem::path file = TestOutputFolder() / "binding-test.kskn";
  Manager->Source()->SaveToFile(file.string());
  auto* fileManager = new TLuVestrel(Form);
  Button->SetVestrel(fileManager);
  EXPECT_EQ(Button->SkinCopy(), nullptr);

  fileManager->SetSkinFile(file.string());  // the first skin: only the after-message
  EXPECT_EQ(Button->Log, (std::vector<std::string>{"change:none->copy"}));
  EXPECT_EQ(FaceCentre(), FaceNormal);

  Button->Log.clear();
  fileManager->SetSkinFile(file.string());  // a replacement: before, then after
  EXPECT_EQ(Button->Log, (std::vector<std::string>{"before:copy->none", "change:none->copy"}));
  EXPECT_EQ(FaceCentre(), FaceNormal);
}

// BeforeUpdate and Update send the before and after messages directly, so the state between them
// can be checked.
TEST_F(TSkinBindingTest, BetweenTheTwoMessagesTheControlPaintsPlain) {
  Button->SetVestrel(Manager);
  Manager->BeforeUpdate();
  EXPECT_EQ(Button->SkinCopy(), nullptr);
  EXPECT_FALSE(Button->UseSkin());
  EXPECT_EQ(FaceCentre(), GetSysColor(COLOR_BTNFACE));
  Manager->Update();
  EXPECT_TRUE(Button->UseSkin());
  EXPECT_EQ(FaceCentre(), FaceNormal);
}

// Both the other manager's broadcast and the zero-parameter messages still reach Dispatch, giving
// four log entries, but the copy survives each of them.
TEST_F(TSkinBindingTest, OtherManagersAndEmptyParametersAreIgnored) {
  Button->SetVestrel(Manager);
  TLuSkinObject* copy = Button->SkinCopy();
  TLuVestrel* other = MakeSkinnedManager(Form);
  other->BeforeUpdate();
  other->Update();
  EXPECT_EQ(Button->SkinCopy(), copy);
  Button->Perform(WM_BEFORESKINCHANGE, 0, 0);
  Button->Perform(WM_SKINCHANGE, 0, 0);
  EXPECT_EQ(Button->SkinCopy(), copy);
  EXPECT_EQ(Button->Log, (std::vector<std::string>{"before:copy->copy", "change:copy->copy", "before:copy->copy",
                                                   "change:copy->copy"}));
}

// Changing SkinObject does not resolve the copy again by itself; the copy still has the old
// object's name until the next before/after pair.
TEST_F(TSkinBindingTest, ARenamedObjectWaitsForTheNextResolution) {
  auto* label = Make<TLuSkinLabel>(TRect::FromSize(20, 80, 80, 20));
  Button->SetVestrel(Manager);
  Button->SetSkinObject("Label");
  EXPECT_EQ(Button->SkinCopy()->Name(), "Button");
  Manager->BeforeUpdate();
  Manager->Update();
  EXPECT_EQ(Button->SkinCopy()->Name(), "Label");
  (void)label;
}

TEST_F(TSkinBindingTest, AManagerGoingAwayIsForgotten) {
  auto* label = Make<TLuSkinLabel>(TRect::FromSize(20, 80, 80, 20));
  Button->SetVestrel(Manager);
  label->SetVestrel(Manager);
  // Deleting the manager clears every control bound to it, so both controls draw plain afterwards.
  delete Manager;
  EXPECT_EQ(Button->GetVestrel(), nullptr);
  EXPECT_EQ(Button->SkinCopy(), nullptr);
  EXPECT_EQ(label->GetVestrel(), nullptr);
  EXPECT_EQ(FaceCentre(), GetSysColor(COLOR_BTNFACE));
}

// The layout text is read with this manager available to it; each control's skin properties come
// from the text, and both controls end up skinned, the label taking LabelBack as its colour.
TEST_F(TSkinBindingTest, ALayoutNamesSkinnedControlsWithTheirSkinProperties) {
  TForm* root = ReadSkinnedLayout(*Manager, "layout-test.kskn", R"(  object Go: TLuSkinButton
    Left = 10
    Top = 150
    Width = 90
    Height = 28
    Caption = 'Go'
    Performance = kspSharedBuffer
    Blending.Enabled = False
    Vestrel = LuVestrel1
    SkinObject = 'Button'
    ShowGlyph = False
  end
  object Prompt: TLuSkinLabel
    Left = 10
    Top = 190
    Caption = 'Prompt'
    Layout = tlCenter
    Vestrel = LuVestrel1
  end
)");
  auto* go = dynamic_cast<TLuSkinButton*>(root->FindComponent("Go"));
  auto* prompt = dynamic_cast<TLuSkinLabel*>(root->FindComponent("Prompt"));
  ASSERT_TRUE(go && prompt);
  EXPECT_EQ(go->GetCaption(), u"Go");
  EXPECT_EQ(go->GetPerformance(), kspSharedBuffer);
  EXPECT_FALSE(go->GetShowGlyph());
  EXPECT_TRUE(go->UseSkin());
  EXPECT_EQ(prompt->GetLayout(), tlCenter);
  EXPECT_TRUE(prompt->UseSkin());
  EXPECT_EQ(prompt->GetColor(), TColor(LabelBack));
}

}  // namespace
