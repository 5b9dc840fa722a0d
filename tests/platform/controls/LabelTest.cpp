/*
 * Checks the label's auto-size against text extents measured independently in the same font: the
 * effect of captions, fonts, ampersands, alignment and word wrap on the bounds. Screenshots then
 * check painting, opaque or transparent, inherited from a panel, and disabled.
 */
#include "ControlsFixture.h"

#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/gfx/SystemColors.h"
#include "platform/text/Encoding.h"

namespace {

// A 1 x 1 scratch surface is enough to measure; this extent is the reference the label's size is
// checked against.
TSize Extent(const TFont& font, const std::string& text) {
  TSurface scratch(1, 1);
  TDC dc(scratch);
  dc.SelectFont(font.Handle());
  return dc.GetTextExtentA(text);
}

class TLabelTest : public TControlsTest {
protected:
  TLabel* Label = Make<TLabel>(TRect::FromSize(10, 10, 65, 17));
};

TEST_F(TLabelTest, AutoSizeTakesTheCaptionsExtentInItsFont) {
  struct TCase {
    std::string Caption;
    int FontHeight;
  } cases[] = {{"Hello", -11}, {Gbk("输入一个字或几句话："), -11}, {Gbk("係ngai6"), 24}, {"x", -40}};
  for (const TCase& c : cases) {
    Label->Font().SetHeight(c.FontHeight);
    Label->SetCaption(c.Caption);
    TSize extent = Extent(Label->Font(), c.Caption);
    EXPECT_EQ(Label->GetWidth(), extent.cx) << GbkToUtf8(c.Caption);
    EXPECT_EQ(Label->GetHeight(), extent.cy) << GbkToUtf8(c.Caption);
    // Auto-size here changes only the size; the top-left stays at (10, 10).
    EXPECT_EQ(Label->GetLeft(), 10);
    EXPECT_EQ(Label->GetTop(), 10);
  }
}

TEST_F(TLabelTest, FontChangeResizesAndAutoSizeOffKeepsTheBounds) {
  Label->SetCaption("Resize me");
  int smallHeight = Label->GetHeight();
  Label->Font().SetHeight(-30);
  EXPECT_GT(Label->GetHeight(), smallHeight);
  EXPECT_EQ(Label->GetWidth(), Extent(Label->Font(), "Resize me").cx);

  Label->SetAutoSize(false);
  Label->SetBounds(10, 10, 30, 12);
  Label->SetCaption("A much longer caption than before");
  EXPECT_EQ(Label->BoundsRect(), TRect::FromSize(10, 10, 30, 12));
}

TEST_F(TLabelTest, EmptyCaptionAndLoneAmpersandMeasureAsASpace) {
  TSize space = Extent(Label->Font(), " ");
  Label->SetCaption("text");
  // Going from a caption to an empty one still leaves a label a space's size.
  Label->SetCaption("");
  EXPECT_EQ(Label->GetWidth(), space.cx);
  EXPECT_EQ(Label->GetHeight(), space.cy);
  Label->SetCaption("&");
  // A lone ampersand is checked by height only.
  EXPECT_EQ(Label->GetHeight(), space.cy);
}

TEST_F(TLabelTest, AmpersandMarksTheAcceleratorUnlessShowAccelCharIsOff) {
  Label->SetCaption("&File && more");
  // The ampersand before "F" marks the accelerator and is not measured, and "&&" measures as one
  // "&".
  EXPECT_EQ(Label->GetWidth(), Extent(Label->Font(), "File & more").cx);
  Label->SetShowAccelChar(false);
  // With accelerator marks off, every ampersand is measured as written.
  EXPECT_EQ(Label->GetWidth(), Extent(Label->Font(), "&File && more").cx);
}

TEST_F(TLabelTest, RightJustifiedLabelKeepsItsRightEdgeWhenItGrows) {
  Label->SetAlignment(taRightJustify);
  Label->SetCaption("ab");
  int left = Label->GetLeft(), right = left + Label->GetWidth();
  // The right edge stays at the original left plus width, 10 + 65 = 75.
  EXPECT_EQ(right, 10 + 65);
  Label->SetCaption("abcdefghij");
  EXPECT_EQ(Label->GetLeft() + Label->GetWidth(), right);
  EXPECT_LT(Label->GetLeft(), left);
}

TEST_F(TLabelTest, WordWrapKeepsTheWidthAndGrowsDownwards) {
  Label->SetWordWrap(true);
  Label->SetBounds(10, 10, 60, 17);
  Label->SetCaption("one two three four five six");
  int lineHeight = Extent(Label->Font(), "one").cy;
  EXPECT_LE(Label->GetWidth(), 60);
  // Six words cannot fit in 60 pixels on one or two lines; the height must be a whole number of
  // lines.
  EXPECT_GE(Label->GetHeight(), 3 * lineHeight);
  EXPECT_EQ(Label->GetHeight() % lineHeight, 0);
}

TEST_F(TLabelTest, OpaqueFillsWithColourTransparentShowsTheParent) {
  const COLORREF red = RGB(255, 0, 0), formGreen = RGB(0, 128, 0), black = RGB(0, 0, 0);
  Label->Font().SetColor(clBlack);
  Label->Font().SetHeight(-20);
  Label->SetCaption("Wx");
  Label->SetColor(TColor(red));

  TSurface opaque = Shot();
  EXPECT_GT(CountColor(opaque, *Label, red), 0);
  EXPECT_EQ(CountColor(opaque, *Label, formGreen), 0);
  EXPECT_GT(CountColor(opaque, *Label, black), 0);

  Label->SetTransparent(true);
  TSurface transparent = Shot();
  EXPECT_EQ(CountColor(transparent, *Label, red), 0);
  EXPECT_GT(CountColor(transparent, *Label, formGreen), 0);
  // Transparency changes only the background, so the text keeps the same number of black pixels.
  EXPECT_EQ(CountColor(transparent, *Label, black), CountColor(opaque, *Label, black));
}

TEST_F(TLabelTest, LabelOnAPanelTakesThePanelsColourAndFont) {
  auto* panel = Make<TPanel>(TRect::FromSize(0, 100, 133, 28));
  panel->SetColor(TColor(0xFFEEEE));
  // The panel has no bevel, so the panel colour is the only colour under the label.
  panel->SetBevelWidth(0);
  auto* rowLabel = Make<TLabel>(TRect::FromSize(0, 0, 10, 10), panel);
  rowLabel->SetCaption("ngo5");
  TSurface shot = Shot();
  EXPECT_EQ(rowLabel->GetColor(), TColor(0xFFEEEE));
  // The label's top-right pixel must show the panel's colour, not the form's green.
  EXPECT_EQ(ColorAt(shot, *rowLabel, rowLabel->GetWidth() - 1, 0), COLORREF(0xFFEEEE));
  EXPECT_EQ(rowLabel->GetHeight(), Extent(panel->Font(), "ngo5").cy);
}

TEST_F(TLabelTest, DisabledLabelIsEmbossed) {
  Label->Font().SetHeight(-20);
  Label->SetCaption("Off");
  Label->SetEnabled(false);
  TSurface shot = Shot();
  EXPECT_GT(CountColor(shot, *Label, Sys(COLOR_BTNHIGHLIGHT)), 0);
  EXPECT_GT(CountColor(shot, *Label, Sys(COLOR_BTNSHADOW)), 0);
  // A disabled label draws its text in highlight and shadow colours only, with no black text
  // pixels.
  EXPECT_EQ(CountColor(shot, *Label, RGB(0, 0, 0)), 0);
}

}  // namespace
