// Keyboard input: the order of the form's preview, OnKeyDown and the
// control's own handling; dialog keys honouring WM_GETDLGCODE; focus moves
// with OnEnter / OnExit and ActiveControl; tab order.
#include "FormsFixture.h"

#include "platform/win/WinApi.h"

namespace {

using TStrings = std::vector<std::string>;

}  // namespace

// Fixture with one form holding three windowed probes side by side; every test starts with First
// focused and with the focus log and each probe's log empty.
class KeyboardTest : public FormsTest {
protected:
  KeyboardTest() {
    Form = NewForm(TRect::FromSize(100, 100, 300, 200));
    First = AddProbe<TProbeWindow>(Form, TRect::FromSize(10, 10, 50, 30), clRed);
    Second = AddProbe<TProbeWindow>(Form, TRect::FromSize(70, 10, 50, 30), clLime);
    Third = AddProbe<TProbeWindow>(Form, TRect::FromSize(130, 10, 50, 30), clBlue);
    for (TProbeWindow* probe : {First, Second, Third}) {
      // Each probe's OnEnter and OnExit append to Focus under the name from Label, so a test can
      // compare the whole sequence of focus moves in one check.
      probe->OnEnter = TNotifyEvent([this, probe](TObject*) { Focus.push_back("enter " + Label(probe)); });
      probe->OnExit = TNotifyEvent([this, probe](TObject*) { Focus.push_back("exit " + Label(probe)); });
    }
    First->SetFocus();
    // Process runs the queued messages so the setup's own focus change and its enter event happen
    // now, and the clears below then drop those entries.
    Process();
    Focus.clear();
    for (TProbeWindow* probe : {First, Second, Third}) probe->Log.clear();
  }

  // What the control's own key handling saw.
  static TStrings KeysSeen(const TProbeWindow& probe) {
    TStrings keys;
    // The probe's Log also holds other entries, so only those starting with "keydown" or "char"
    // are kept, in the order they arrived.
    for (const std::string& entry : probe.Log)
      if (entry.starts_with("keydown") || entry.starts_with("char")) keys.push_back(entry);
    return keys;
  }

  // Gives the name used in Focus entries; any control other than the three probes reads as
  // "other".
  std::string Label(const TControl* control) const {
    return control == First ? "first" : control == Second ? "second" : control == Third ? "third" : "other";
  }
  // Turns the window holding the system focus back into its control, so tests compare it with the
  // probe pointers.
  TWinControl* Focused() const { return FindControl(GetFocus()); }

  TForm* Form;
  TProbeWindow *First, *Second, *Third;
  TStrings Focus;
};

TEST_F(KeyboardTest, PreviewThenOnKeyDownThenTheControl) {
  TStrings order;
  Form->SetKeyPreview(true);
  Form->OnKeyDown = TKeyEvent([&](TObject*, WORD& key, unsigned shift) {
    order.push_back("form " + std::to_string(key) + (shift & ssCtrl ? " ctrl" : ""));
  });
  First->OnKeyDown =
      TKeyEvent([&](TObject*, WORD& key, unsigned) { order.push_back("control " + std::to_string(key)); });
  // Ctrl+K comes as two key downs, Control (17) then 'K' (75), and each goes to the form's
  // OnKeyDown before First's; First's own handling still logs both and then the character 11 the
  // pair produces.
  Driver.PressKey('K', ssCtrl);
  EXPECT_EQ(order, (TStrings{"form 17 ctrl", "control 17", "form 75 ctrl", "control 75"}));
  EXPECT_EQ(KeysSeen(*First), (TStrings{"keydown 17 ctrl", "keydown 75 ctrl", "char 11"}));
}

TEST_F(KeyboardTest, SettingKeyToZeroConsumesIt) {
  // Preview turns the form's KeyPreview on or off; FormConsumes and ControlConsumes make the
  // form's or First's OnKeyDown set the key to 0; ControlSees is what First's own handling should
  // log.
  struct TCase {
    bool Preview;
    bool FormConsumes;
    bool ControlConsumes;
    TStrings ControlSees;
  } cases[] = {
      {true, true, false, {}},
      {false, true, false, {"keydown 65", "char 97"}},  // without preview the form hears nothing
      {false, false, true, {"char 97"}},                // the character still comes
  };
  // Each case clears First's log and installs new handlers; the lambdas hold the current case by
  // reference, so they read its flags when the keys arrive.
  for (const TCase& c : cases) {
    First->Log.clear();
    Form->SetKeyPreview(c.Preview);
    Form->OnKeyDown = TKeyEvent([&](TObject*, WORD& key, unsigned) { if (c.FormConsumes) key = 0; });
    First->OnKeyDown = TKeyEvent([&](TObject*, WORD& key, unsigned) { if (c.ControlConsumes) key = 0; });
    Driver.PressKey('A');
    Driver.TypeText(u"a");
    TStrings seen = KeysSeen(*First);
    // With preview the form zeroes the key before First gets it, so only the absence of keydown 65
    // is checked, and a char entry from TypeText does not matter.
    if (c.Preview) EXPECT_TRUE(std::find(seen.begin(), seen.end(), "keydown 65") == seen.end());
    else EXPECT_EQ(seen, c.ControlSees);
  }
}

TEST_F(KeyboardTest, OnKeyPressCanChangeOrSwallowTheCharacter) {
  // Every character is raised by one before First sees it, and 'x' becomes 0, which drops it:
  // "axb" reaches First as 98 and 99.
  First->OnKeyPress = TKeyPressEvent([](TObject*, char16_t& key) { key = key == u'x' ? 0 : char16_t(key + 1); });
  Driver.TypeText(u"axb");
  EXPECT_EQ(KeysSeen(*First), (TStrings{"char 98", "char 99"}));
}

TEST_F(KeyboardTest, TheFormHearsKeysWhenItHasTheFocusItself) {
  TForm* empty = NewForm(TRect::FromSize(500, 100, 100, 100));
  WORD heard = 0;
  empty->OnKeyDown = TKeyEvent([&](TObject*, WORD& key, unsigned) { heard = key; });
  // A form with no controls keeps the focus on its own window after NewForm, so its OnKeyDown
  // hears keys without KeyPreview.
  ASSERT_EQ(GetFocus(), empty->HandleIfAllocated());
  Driver.PressKey(VK_F1, ssCtrl);
  EXPECT_EQ(heard, VK_F1);
}

TEST_F(KeyboardTest, TabMovesTheFocusInTabOrderAndFiresExitAndEnter) {
  Third->SetTabOrder(0);  // Third, First, Second
  // From First, Tab goes to the next in order, Second; the next Tab wraps from the last to Third
  // at the head; Shift+Tab wraps back to Second.
  Driver.PressKey(VK_TAB);
  EXPECT_EQ(Focused(), Second);
  Driver.PressKey(VK_TAB);
  EXPECT_EQ(Focused(), Third);
  Driver.PressKey(VK_TAB, ssShift);
  EXPECT_EQ(Focused(), Second);
  // Tab moves also update the form's ActiveControl, and each move logs the old control's exit
  // before the new control's enter.
  EXPECT_EQ(Form->GetActiveControl(), Second);
  EXPECT_EQ(Focus,
            (TStrings{"exit first", "enter second", "exit second", "enter third", "exit third", "enter second"}));
  EXPECT_TRUE(KeysSeen(*First).empty()) << "the Tab character must not be typed";
}

TEST_F(KeyboardTest, TabSkipsControlsThatCannotTakeTheFocus) {
  // A disabled control and one with TabStop false are both passed over, so Tab wraps back to
  // First; once Second is enabled again it is the next stop.
  Second->SetEnabled(false);
  Third->SetTabStop(false);
  Driver.PressKey(VK_TAB);
  EXPECT_EQ(Focused(), First);
  Second->SetEnabled(true);
  Driver.PressKey(VK_TAB);
  EXPECT_EQ(Focused(), Second);
}

TEST_F(KeyboardTest, AControlThatWantsTabKeepsItButCtrlTabLeaves) {
  // DLGC_WANTTAB makes First keep Tab as an ordinary key, logging the key down and the character
  // 9; Ctrl+Tab still moves the focus on.
  First->DialogCode = DLGC_WANTTAB;
  Driver.PressKey(VK_TAB);
  EXPECT_EQ(Focused(), First);
  EXPECT_EQ(KeysSeen(*First), (TStrings{"keydown 9", "char 9"}));
  Driver.PressKey(VK_TAB, ssCtrl);
  EXPECT_EQ(Focused(), Second);
}

TEST_F(KeyboardTest, EnterAndEscapeClickTheDefaultAndCancelButtons) {
  auto* ok = AddProbe<TProbeWindow>(Form, TRect::FromSize(10, 100, 50, 30), clGray);
  auto* cancel = AddProbe<TProbeWindow>(Form, TRect::FromSize(70, 100, 50, 30), clGray);
  // Enter clicks the default button and Escape the cancel button while First holds the focus, and
  // First's own handling sees neither key.
  Form->SetDefaultButton(ok, true);
  Form->SetCancelButton(cancel, true);
  TStrings clicks;
  ok->OnClick = TNotifyEvent([&](TObject*) { clicks.push_back("ok"); });
  cancel->OnClick = TNotifyEvent([&](TObject*) { clicks.push_back("cancel"); });
  Driver.PressKey(VK_RETURN);
  Driver.PressKey(VK_ESCAPE);
  EXPECT_EQ(clicks, (TStrings{"ok", "cancel"}));
  EXPECT_TRUE(KeysSeen(*First).empty());

  // A control that keeps Enter and Escape (a memo) gets them instead.
  clicks.clear();
  First->DialogCode = DLGC_WANTALLKEYS;
  Driver.PressKey(VK_RETURN);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(KeysSeen(*First), (TStrings{"keydown 13", "char 13"}));

  // A disabled default button is not pressed; a removed one is forgotten.
  First->DialogCode = 0;
  ok->SetEnabled(false);
  Driver.PressKey(VK_RETURN);
  EXPECT_TRUE(clicks.empty());
  // Deleting the button clears the form's default-button slot, so DefaultButton returns nullptr
  // afterwards.
  delete ok;
  EXPECT_EQ(Form->DefaultButton(), nullptr);
}

TEST_F(KeyboardTest, FocusMovesAcrossContainersEnterAndExitTheirChain) {
  auto* panel = AddProbe<TProbeWindow>(Form, TRect::FromSize(10, 100, 200, 80), clGray);
  // The panel has TabStop false yet holds the inner probe; focusing inner enters the panel before
  // inner, and moving to First exits inner before the panel.
  panel->SetTabStop(false);
  auto* inner = AddProbe<TProbeWindow>(panel, TRect::FromSize(5, 5, 40, 20), clYellow);
  TStrings chain;
  panel->OnEnter = TNotifyEvent([&](TObject*) { chain.push_back("enter panel"); });
  panel->OnExit = TNotifyEvent([&](TObject*) { chain.push_back("exit panel"); });
  inner->OnEnter = TNotifyEvent([&](TObject*) { chain.push_back("enter inner"); });
  inner->OnExit = TNotifyEvent([&](TObject*) { chain.push_back("exit inner"); });
  inner->SetFocus();
  Process();
  First->SetFocus();
  Process();
  EXPECT_EQ(chain, (TStrings{"enter panel", "enter inner", "exit inner", "exit panel"}));
}

TEST_F(KeyboardTest, HidingTheFocusedControlMovesTheFocusAway) {
  // Hiding the focused probe hands the focus to the form's own window and clears ActiveControl;
  // SetFocus on the hidden probe then throws EInvalidOperation.
  First->Hide();
  Process();
  EXPECT_EQ(GetFocus(), Form->HandleIfAllocated()) << "the form keeps the focus for itself";
  EXPECT_EQ(Form->GetActiveControl(), nullptr);
  EXPECT_THROW(First->SetFocus(), EInvalidOperation);
}

TEST_F(KeyboardTest, ActiveControlIsFocusedWhenTheFormIsActivated) {
  auto* form = new TForm(App.get());
  AddProbe<TProbeWindow>(form, TRect::FromSize(0, 0, 10, 10), clRed);
  auto* b = AddProbe<TProbeWindow>(form, TRect::FromSize(20, 0, 10, 10), clRed);
  // b is added second but gets tab order 0, so showing the form focuses b.
  b->SetTabOrder(0);
  form->Show();
  Process();
  EXPECT_EQ(FindControl(GetFocus()), b);  // no ActiveControl: the first in tab order

  auto* other = new TForm(App.get());
  AddProbe<TProbeWindow>(other, TRect::FromSize(0, 0, 10, 10), clRed);
  auto* d = AddProbe<TProbeWindow>(other, TRect::FromSize(20, 0, 10, 10), clRed);
  // Setting ActiveControl before Show makes d the one focused when the form appears.
  other->SetActiveControl(d);
  other->Show();
  Process();
  EXPECT_EQ(FindControl(GetFocus()), d) << "the active control, not the first in tab order";

  // Activating the first form again brings back b, the control it had focused when it lost
  // activation.
  SetActiveWindow(form->HandleIfAllocated());
  Process();
  EXPECT_EQ(FindControl(GetFocus()), b) << "the first form's focus comes back with it";
}
