// The label: measuring and automatic size, alignment, the disabled emboss,
// transparency over its parent, and the skinned label's colours and hover font.
#include "SkinControlsFixture.h"
#include "TestSkin.h"

#include "controls/SkinLabel.h"

#include "platform/gfx/SystemColors.h"
#include "platform/gfx/TextFormat.h"

namespace {

// The caption starts empty at (100, 40). Tests that autosize change its width and height, while
// right justification keeps the right edge.
class TLabelTest : public TSkinControlsTest {
protected:
  TLuSkinLabel* Label = Make<TLuSkinLabel>(TRect::FromSize(100, 40, 65, 17));

  // The extent the platform's text layout gives `text` in the label's font.
  TSize Extent(const std::u16string& text, unsigned flags = 0) {
    TSurface scratch(1, 1);
    TDC dc(scratch);
    dc.SelectFont(Label->GetFont()->Handle());
    TRect r;
    dc.DrawText(text, r, DT_CALCRECT | flags);
    return {r.Width(), r.Height()};
  }
  int Count(COLORREF color) { return CountNear(Picture(*Label), color); }
};

TEST_F(TLabelTest, AutoSizeTakesTheTextsExtentAndAnEmptyCaptionOneSpace) {
  struct TCase {
    std::u16string caption;
    bool showAccel;
    std::u16string measured;
  };
  // An empty caption is measured as one space, so the height never drops to 0. A lone "&" is
  // measured as "& " while accelerators show, and as a literal "&" with DT_NOPREFIX when they do
  // not.
  for (const TCase& c : {TCase{u"", true, u" "}, {u"Hello", true, u"Hello"}, {u"&", true, u"& "}, {u"&", false, u"&"}}) {
    Label->SetShowAccelChar(c.showAccel);
    // Setting "x" first makes sure each case is a real caption change, even when it repeats the
    // previous case's caption.
    Label->SetCaption(u"x");
    Label->SetCaption(c.caption);
    TSize want = Extent(c.measured, c.showAccel ? 0u : unsigned(DT_NOPREFIX));
    EXPECT_EQ(Label->GetWidth(), want.cx) << int(c.caption.size());
    EXPECT_EQ(Label->GetHeight(), want.cy) << int(c.caption.size());
    EXPECT_GT(Label->GetHeight(), 0);
  }
}

TEST_F(TLabelTest, ARightJustifiedLabelKeepsItsRightEdge) {
  Label->SetAlignment(taRightJustify);
  Label->SetCaption(u"ab");
  int right = Label->BoundsRect().Right;
  Label->SetCaption(u"a much longer caption");
  EXPECT_EQ(Label->BoundsRect().Right, right);
  // The longer caption grows to the left, so the left edge ends up further left than the short
  // caption's would have been.
  EXPECT_LT(Label->GetLeft(), right - Extent(u"ab").cx);
}

TEST_F(TLabelTest, ADisabledLabelIsEmbossed) {
  Label->SetCaption(u"MMMM");
  Label->SetEnabled(false);
  Shot();
  EXPECT_GT(Count(GetSysColor(COLOR_BTNHIGHLIGHT)), 5);
  EXPECT_GT(Count(GetSysColor(COLOR_BTNSHADOW)), 5);
  // The disabled text is drawn only in the two emboss colours, so no black text pixel is left.
  EXPECT_EQ(Count(RGB(0, 0, 0)), 0);
}

TEST_F(TLabelTest, ATransparentLabelShowsItsParentBehindTheText) {
  Label->SetCaption(u"MMMM");
  // Each buffering mode must show the form through the label's top-right pixel while black text is
  // still drawn.
  for (TLuPerformance mode : {kspNoBuffer, kspSharedBuffer, kspDoubleBuffer}) {
    Label->SetPerformance(mode);
    TSurface shot = Shot();
    EXPECT_EQ(ColorAt(shot, *Label, Label->GetWidth() - 1, 0), FormColor) << int(mode);
    EXPECT_GT(Count(RGB(0, 0, 0)), 5);
  }
  Label->SetTransparent(false);
  Label->SetColor(TColor(RGB(255, 255, 0)));
  EXPECT_EQ(ColorAt(Shot(), *Label, Label->GetWidth() - 1, 0), RGB(255, 255, 0));
}

TEST_F(TLabelTest, TheSkinGivesColourAndFontAndAHotFontUnderTheMouse) {
  TLuVestrel* manager = MakeSkinnedManager(Form);
  Label->SetCaption(u"MMMM");
  Label->SetTransparent(false);
  Label->SetVestrel(manager);
  EXPECT_EQ(Label->GetColor(), TColor(LabelBack));
  EXPECT_EQ(Label->GetFont()->GetColor(), TColor(LabelText));
  Shot();
  EXPECT_GT(Count(LabelText), 5);
  EXPECT_EQ(Count(LabelHotText), 0);
  EXPECT_EQ(ColorAt(Shot(), *Label, Label->GetWidth() - 1, 0), LabelBack);
  // A hover at (2, 2) swaps the text to the hot colour completely. Moving 200 pixels away swaps it
  // back.
  Driver.MoveMouse(At(*Label, 2, 2));
  Shot();
  EXPECT_GT(Count(LabelHotText), 5);
  EXPECT_EQ(Count(LabelText), 0);
  Driver.MoveMouse(At(*Label, 200, 200));
  Shot();
  EXPECT_EQ(Count(LabelHotText), 0);
}

}  // namespace
