/*
 * Checks that RegisterPlainControls makes each plain control class findable and creatable by name.
 * It also checks that ReadFormLayout turns nested layout text into parented controls with their
 * properties set. The layout test then looks the controls up by name, compares parents and values,
 * and presses Enter to fire the default button.
 */
#include "ControlsFixture.h"

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/PlainControls.h"
#include "platform/controls/ScrollBox.h"
#include "platform/forms/Layout.h"
#include "platform/framework/ClassRegistry.h"

namespace {

TEST(PlainControls, RegistersEveryPlainControlByName) {
  RegisterPlainControls();
  // GetClass matches names without regard to letter case, as the lower-case entry in the list
  // below shows.
  RegisterPlainControls();  // again: harmless
  for (const char* name : {"TLabel", "TButton", "TPanel", "TImage", "TScrollBox", "TMemo", "tlabel"}) {
    const TClassInfo* info = GetClass(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_TRUE(SameText(info->ClassName(), name));
    EXPECT_TRUE(info->CanCreate()) << name;
  }
}

class TPlainLayoutTest : public TControlsTest {
protected:
  // Throws instead of returning null, so a missing or wrongly typed component ends the test with
  // its name.
  template <class C>
  C& Find(const char* name) {
    auto* found = dynamic_cast<C*>(Form->FindComponent(name));
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return *found;
  }
};

TEST_F(TPlainLayoutTest, LayoutBuildsNestedControlsWithTheirProperties) {
  // Registration comes first so the class names in the layout text resolve.
  RegisterPlainControls();
  ReadFormLayout(*Form, R"(object Form1: TForm
  Left = 20
  Top = 20
  Width = 420
  Height = 320
  object Label1: TLabel
    Left = 16
    Top = 16
    Width = 120
    Height = 13
    Caption = 'Type here:'
    Transparent = True
  end
  object ScrollBox1: TScrollBox
    Left = 200
    Top = 8
    Width = 153
    Height = 200
    BevelInner = bvNone
    BevelOuter = bvNone
    Ctl3D = False
    Color = 16772846
    object Panel1: TPanel
      Left = 0
      Top = 0
      Width = 133
      Height = 28
      BevelWidth = 0
      Color = 16772846
      object Label2: TLabel
        Caption = 'ngo5'
      end
      object Image1: TImage
        Left = 80
        Top = 0
        Width = 53
        Height = 28
        Stretch = True
        Tag = 3
      end
    end
  end
  object Button1: TButton
    Left = 16
    Top = 200
    Width = 83
    Height = 25
    Caption = 'Convert'
    Default = True
    TabOrder = 0
  end
end
)");
  auto& label = Find<TLabel>("Label1");
  EXPECT_TRUE(label.GetTransparent());
  EXPECT_EQ(label.GetCaption(), "Type here:");
  int advances = 0;  // sized to its text once loaded
  // Sums each character's glyph advance; the label's width must equal this total instead of the
  // 120 given in the layout.
  for (char c : std::string_view("Type here:")) advances += label.Font().Handle()->Glyph(char32_t(c)).Advance;
  EXPECT_EQ(label.GetWidth(), advances);

  auto& box = Find<TScrollBox>("ScrollBox1");
  EXPECT_FALSE(box.GetCtl3D());
  // The layout's 16772846 is 0xFFEEEE written in decimal.
  EXPECT_EQ(box.GetColor(), TColor(0xFFEEEE));
  auto& panel = Find<TPanel>("Panel1");
  EXPECT_EQ(panel.Parent(), &box);
  EXPECT_EQ(panel.GetBevelWidth(), 0);
  auto& rowLabel = Find<TLabel>("Label2");
  EXPECT_EQ(rowLabel.Parent(), &panel);
  // Label2 sets no Color yet reads the panel's, so a child takes its parent's colour.
  EXPECT_EQ(rowLabel.GetColor(), TColor(0xFFEEEE));
  auto& image = Find<TImage>("Image1");
  EXPECT_TRUE(image.GetStretch());
  EXPECT_EQ(image.Tag(), 3);

  auto& button = Find<TButton>("Button1");
  EXPECT_TRUE(button.GetDefault());
  int clicks = 0;
  button.OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  // With the form focused, Enter goes to the Default button and clicks it exactly once.
  Form->SetFocus();
  Driver.PressKey(VK_RETURN);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
