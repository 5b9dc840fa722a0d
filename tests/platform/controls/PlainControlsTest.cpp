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
  template <class C>
  C& Find(const char* name) {
    auto* found = dynamic_cast<C*>(Form->FindComponent(name));
    if (!found) throw std::runtime_error(std::string("no ") + name);
    return *found;
  }
};

TEST_F(TPlainLayoutTest, LayoutBuildsNestedControlsWithTheirProperties) {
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
  EXPECT_NE(label.GetWidth(), 120);  // sized to its text once loaded

  auto& box = Find<TScrollBox>("ScrollBox1");
  EXPECT_FALSE(box.GetCtl3D());
  EXPECT_EQ(box.GetColor(), TColor(0xFFEEEE));
  auto& panel = Find<TPanel>("Panel1");
  EXPECT_EQ(panel.Parent(), &box);
  EXPECT_EQ(panel.GetBevelWidth(), 0);
  auto& rowLabel = Find<TLabel>("Label2");
  EXPECT_EQ(rowLabel.Parent(), &panel);
  EXPECT_EQ(rowLabel.GetColor(), TColor(0xFFEEEE));
  auto& image = Find<TImage>("Image1");
  EXPECT_TRUE(image.GetStretch());
  EXPECT_EQ(image.Tag(), 3);

  auto& button = Find<TButton>("Button1");
  EXPECT_TRUE(button.GetDefault());
  int clicks = 0;
  button.OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  Form->SetFocus();
  Driver.PressKey(VK_RETURN);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
// TEMP-DEMO
#include "platform/text/Encoding.h"
class TDemoShot : public TControlsTest {};
TEST_F(TDemoShot, Save) {
  Form->SetColor(clBtnFace);
  auto* label = Make<TLabel>(TRect::FromSize(16, 16, 120, 13));
  label->SetCaption(Gbk("输入一个字或几句话："));
  label->SetTransparent(true);
  auto* dis = Make<TLabel>(TRect::FromSize(16, 36, 120, 13));
  dis->SetCaption("&Disabled label");
  dis->SetEnabled(false);
  auto* b1 = Make<TButton>(TRect::FromSize(16, 60, 83, 25));
  b1->SetCaption(Gbk("转换(Ctrl+Enter)"));
  b1->SetDefault(true);
  auto* b2 = Make<TButton>(TRect::FromSize(104, 60, 75, 25));
  b2->SetCaption(Gbk("清除(Ctrl+K)"));
  auto* b3 = Make<TButton>(TRect::FromSize(16, 100, 75, 25));
  b3->SetCaption("Disabled");
  b3->SetEnabled(false);
  auto* p1 = Make<TPanel>(TRect::FromSize(16, 140, 80, 40));
  p1->SetCaption("Raised");
  auto* p2 = Make<TPanel>(TRect::FromSize(100, 140, 80, 40));
  p2->SetCaption("Low/2");
  p2->SetBevelOuter(bvLowered);
  p2->SetBevelInner(bvRaised);
  p2->SetBevelWidth(2);
  auto* box = Make<TScrollBox>(TRect::FromSize(250, 8, 153, 270));
  box->SetColor(TColor(0xFFEEEE));
  box->SetCtl3D(false);
  TBitmap play;
  play.SetSize(53, 28);
  play.Canvas().Brush().Color = TColor(RGB(60, 160, 60));
  play.Canvas().FillRect({0, 0, 53, 28});
  play.Canvas().Brush().Color = clWhite;
  play.Canvas().Polygon({{20, 6}, {20, 22}, {34, 14}});
  for (int k = 0; k < 30; ++k) {
    auto* row = Make<TPanel>(TRect::FromSize(0, 28 * k, 133, 28), box);
    row->SetColor(TColor(0xFFEEEE));
    row->SetBevelWidth(0);
    auto* l = Make<TLabel>(TRect::FromSize(0, 0, 10, 10), row);
    l->Font().SetName("Comic Sans MS");
    l->Font().SetHeight(24);
    l->Font().SetStyle({fsBold});
    l->SetCaption(Gbk("我ngo5"));
    auto* img = Make<TImage>(TRect::FromSize(80, 0, 53, 28), row);
    img->Picture().Assign(&play);
  }
  b2->SetFocus();
  Driver.Process();
  Driver.SaveScreenshot("/tmp/plain-controls-demo.png");
}
