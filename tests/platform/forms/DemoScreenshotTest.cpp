// A test form with the framework's pieces together, saved as a screenshot
// (<build>/test-output/FormsTest.DemoFormScreenshot.png) for a person to look at.
#include "FormsFixture.h"
#include "GlyphInk.h"

#include "platform/win/WinApi.h"

namespace {

// A caption drawn through the canvas in the control's font.
class TCaptionProbe : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;

protected:
  void Paint() override {
    Canvas().Brush().Color = GetColor();
    Canvas().FillRect(ClientRect());
    Canvas().TextOut(2, 2, GetCaption());
  }
};

}  // namespace

TEST_F(FormsTest, DemoFormScreenshot) {
  TForm* form = NewForm(TRect::FromSize(80, 80, 420, 260));
  form->SetCaption("Kelvaro1.1");
  form->SetColor(clWindow);
  auto* caption = new TCaptionProbe(form);
  caption->SetBounds(16, 16, 240, 20);
  caption->SetColor(clWindow);
  caption->Font().SetName("\xD0\xC2\xCB\xCE\xCC\xE5");  // a Chinese face name in GBK
  caption->Font().SetHeight(-15);
  caption->SetCaption("\xCA\xE4\xC8\xEB\xD2\xBB\xB8\xF6\xD7\xD6\xBB\xF2\xBC\xB8\xBE\xE4\xBB\xB0\xA3\xBA");
  caption->SetParent(form);
  auto* box = new TScrollingWinControl(form);
  box->SetBounds(260, 8, 150, 240);
  box->SetColor(TColor(0xFFEEEE));
  box->SetParent(form);
  for (int row = 0; row < 12; ++row)
    AddProbe<TProbeWindow>(box, TRect::FromSize(4, 4 + row * 28, 120, 24), row % 2 ? clTeal : clSilver);
  AddProbe<TProbeGraphic>(form, TRect::FromSize(16, 60, 100, 100), clMaroon);
  Process();
  SaveScreenshot();

  EXPECT_TRUE(box->VertScrollBar().IsScrollBarVisible());
  EXPECT_EQ(PixelAt({80 + 50, 80 + 100}), ScreenPixel(clMaroon));
  EXPECT_EQ(PixelAt({80 + 200, 80 + 200}), ScreenPixel(clWindow));
  // The caption in the Chinese face the font names, in the window text colour.
  const HFONT chinese = CreateFontIndirect({.FaceName = "新宋体", .Height = -15});
  EXPECT_TRUE(ShowsGlyphs(Driver.Screenshot(), OnScreen(*caption, {2, 2}), chinese, u"输入一个字或几句话：",
                          ScreenPixel(clWindowText), ScreenPixel(clWindow)));
}
