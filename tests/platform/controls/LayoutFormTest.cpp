// A whole form read from a layout file and driven like a user would: typing
// (Chinese through text input), selection, clipboard, Enter, Tab, the default
// button and a scroll box full of rows.
#include "ControlsFixture.h"

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Panel.h"
#include "platform/controls/PlainControls.h"
#include "platform/controls/ScrollBox.h"
#include "platform/forms/Layout.h"
#include "platform/framework/ClassRegistry.h"
#include "platform/framework/Published.h"

#include <filesystem>
#include <fstream>

namespace {

// The form class the layout names. Its OnClick entries name SaveClick, which DEFINE_CLASS
// publishes so the reader can bind it by name. Both buttons share the handler, and each click
// pushes its sender, so a test tells which button fired by comparing pointers in Clicks.
class TNotesForm : public TForm {
  DECLARE_CLASS(TNotesForm, TForm)
public:
  explicit TNotesForm(TComponent* owner) : TForm(owner) {}
  void SaveClick(TObject* sender) { Clicks.push_back(sender); }
  std::vector<TObject*> Clicks;
};
DEFINE_CLASS(TNotesForm, PUBLISHED_METHOD(TNotesForm, SaveClick))

const char* const NotesLayout = R"(object NotesForm: TNotesForm
  Left = 40
  Top = 40
  Caption = 'Notes'
  ClientWidth = 480
  ClientHeight = 300
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  ActiveControl = Memo1
  object Label1: TLabel
    Left = 8
    Top = 8
    Caption = 'Notes:'
  end
  object Memo1: TMemo
    Left = 8
    Top = 24
    Width = 280
    Height = 120
    Font.Name = #24188#22278
    Font.Height = -15
    Font.Charset = GB2312_CHARSET
    ScrollBars = ssVertical
    TabOrder = 0
  end
  object Save: TButton
    Left = 8
    Top = 152
    Width = 75
    Height = 25
    Caption = 'Save'
    Default = True
    TabOrder = 1
    OnClick = SaveClick
  end
  object Discard: TButton
    Left = 88
    Top = 152
    Width = 75
    Height = 25
    Caption = 'Discard'
    TabOrder = 2
    OnClick = SaveClick
  end
  object Rows: TScrollBox
    Left = 300
    Top = 8
    Width = 153
    Height = 200
    Color = 16772846
    BorderStyle = bsNone
    TabOrder = 3
  end
end
)";

class TLayoutFormTest : public TControlsTest {
protected:
  TLayoutFormTest() {
    // The classes are registered before the file is read, because the reader creates the form and
    // its controls from the class names in the layout text.
    RegisterPlainControls();
    RegisterClass(TNotesForm::StaticClass());
    const auto path = std::filesystem::temp_directory_path() / "kelvaro-notes.layout";
    // The layout goes through a real file so ReadFormLayoutFile is tested, and the file is removed
    // as soon as it has been read.
    std::ofstream(path, std::ios::binary) << NotesLayout;
    Notes = new TNotesForm(App.get());
    ReadFormLayoutFile(*Notes, path);
    std::filesystem::remove(path);
    Notes->Show();
    Driver.Process();
    // ActiveControl only names Memo1, so the constructor focuses it after the form is shown and
    // processes messages again; every test then starts with the memo focused.
    if (Notes->GetActiveControl()) Notes->GetActiveControl()->SetFocus();
    Driver.Process();
  }
  template <class C>
  C& Find(const char* name) {
    // Find throws when the name is missing or belongs to another class, so a bad name fails the
    // test instead of dereferencing null.
    auto* found = dynamic_cast<C*>(Notes->FindComponent(name));
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return *found;
  }
  TNotesForm* Notes = nullptr;
};

TEST_F(TLayoutFormTest, TypingSelectionClipboardAndEnterEditTheMemo) {
  auto& memo = Find<TMemo>("Memo1");
  ASSERT_TRUE(memo.Focused());
  // The text arrives through text input as Unicode, and the memo stores it as GBK bytes, so it is
  // compared with Gbk(...).
  Driver.TypeText(u8"ab粤语");
  EXPECT_EQ(memo.GetText(), Gbk("ab粤语"));

  // Each Shift+Left moves over one whole character, not one byte, so two presses select both
  // Chinese characters, four bytes in all.
  Driver.PressKey(VK_LEFT, ssShift);
  Driver.PressKey(VK_LEFT, ssShift);
  EXPECT_EQ(memo.GetSelText(), Gbk("粤语"));
  Driver.PressKey('C', ssCtrl);
  // The clipboard holds UTF-16 even though the memo's text is GBK.
  EXPECT_EQ(Driver.Display().ClipboardText(), std::u16string(u"粤语"));

  Driver.PressKey(VK_END);
  // The memo wants returns, so Enter adds CR LF and a second line instead of reaching the default
  // button.
  Driver.PressKey(VK_RETURN);
  Driver.PressKey('V', ssCtrl);
  EXPECT_EQ(memo.GetText(), Gbk("ab粤语\r\n粤语"));
  EXPECT_EQ(memo.Lines().Count(), 2);
  EXPECT_TRUE(Notes->Clicks.empty()) << "Enter in the memo is a line break, not the default button";

  SaveScreenshot();
}

TEST_F(TLayoutFormTest, TabMovesTheFocusInTabOrderAndEnterClicksTheDefaultButton) {
  auto& save = Find<TButton>("Save");
  auto& discard = Find<TButton>("Discard");
  // Tab follows TabOrder: Memo1 is 0, Save 1 and Discard 2, and Shift+Tab goes back one step.
  Driver.PressKey(VK_TAB);
  EXPECT_TRUE(save.Focused());
  Driver.PressKey(VK_TAB);
  EXPECT_TRUE(discard.Focused());
  Driver.PressKey(VK_TAB, ssShift);
  EXPECT_TRUE(save.Focused());

  // The scroll box is not a button, so Enter goes to the form's default button, Save.
  Find<TScrollBox>("Rows").SetFocus();
  Driver.PressKey(VK_RETURN);
  ASSERT_EQ(Notes->Clicks.size(), 1u);
  EXPECT_EQ(Notes->Clicks[0], &save);

  discard.SetFocus();
  Driver.PressKey(VK_RETURN);
  ASSERT_EQ(Notes->Clicks.size(), 2u);
  EXPECT_EQ(Notes->Clicks[1], &discard) << "Enter clicks the focused button";
}

TEST_F(TLayoutFormTest, TheScrollBoxScrollsRowsOfPanels) {
  auto& rows = Find<TScrollBox>("Rows");
  std::vector<TPanel*> panels;
  rows.Hide();  // filled while hidden, as the reading column is: measured once when shown
  for (int k = 0; k < 20; ++k) {
    auto* panel = new TPanel(Notes);
    panel->SetParent(&rows);
    // The panels are stacked 28 pixels apart, so 20 rows give a vertical range of 20 * 28 = 560.
    panel->SetBounds(0, 28 * k, 133, 28);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption("row " + std::to_string(k));
    panels.push_back(panel);
  }
  rows.Show();
  Driver.Process();
  EXPECT_EQ(rows.VertScrollBar().GetRange(), 20 * 28);
  EXPECT_TRUE(rows.VertScrollBar().IsScrollBarVisible());

  Driver.Wheel(At(rows, 40, 40), -WHEEL_DELTA);  // one notch: three lines
  // The wheel notch scrolls three increments, and every child moves up by that amount: panel 5
  // goes from 140 to 140 - position.
  const int position = 3 * rows.VertScrollBar().GetIncrement();
  ASSERT_GT(position, 0);
  EXPECT_EQ(rows.VertScrollBar().GetPosition(), position);
  EXPECT_EQ(panels[0]->GetTop(), -position);
  EXPECT_EQ(panels[5]->GetTop(), 5 * 28 - position);
}

}  // namespace
