/*
 * Checks the panel's default properties and its painting: bevel rings laid inward from the edge,
 * clamping of odd bevel widths, and a centred caption. Tests share one 60 by 40 panel from the
 * fixture. They read pixels from a screenshot through ColorAt, with coordinates relative to the
 * panel.
 */
#include "ControlsFixture.h"

#include "platform/controls/Panel.h"
#include "platform/gfx/SystemColors.h"

#include <algorithm>
#include <vector>

namespace {

class TPanelTest : public TControlsTest {
protected:
  TPanel* Panel = Make<TPanel>(TRect::FromSize(10, 10, 60, 40));
};

TEST_F(TPanelTest, HasTheClassicDefaults) {
  TPanel panel(nullptr);
  EXPECT_EQ(panel.BoundsRect(), TRect::FromSize(0, 0, 185, 41));
  EXPECT_EQ(panel.GetColor(), clBtnFace);
  EXPECT_EQ(panel.GetBevelOuter(), bvRaised);
  EXPECT_EQ(panel.GetBevelInner(), bvNone);
  EXPECT_EQ(panel.GetBevelWidth(), 1);
  EXPECT_TRUE(panel.ControlStyle().Contains(csAcceptsControls));
}

TEST_F(TPanelTest, BevelsDrawRingsFromTheOutside) {
  const COLORREF fill = RGB(200, 100, 50), light = Sys(COLOR_BTNHIGHLIGHT), shadow = Sys(COLOR_BTNSHADOW);
  struct TRing {
    COLORREF TopLeft, BottomRight;
  };
  // A raised ring is light on its top and left sides and shadow on its bottom and right; lowered
  // swaps them, and a space ring is painted in the panel colour.
  const TRing raised{light, shadow}, lowered{shadow, light}, space{fill, fill};
  struct TCase {
    TBevelCut Outer, Inner;
    int Width;
    std::vector<TRing> Rings;
  } cases[] = {
      {bvRaised, bvNone, 1, {raised}},
      {bvLowered, bvNone, 2, {lowered, lowered}},
      {bvRaised, bvLowered, 1, {raised, lowered}},
      {bvSpace, bvRaised, 1, {space, raised}},
      {bvNone, bvNone, 3, {}},
      {bvRaised, bvRaised, 0, {}},  // the reading rows: no bevel at all
  };
  Panel->SetColor(TColor(fill));
  const int w = Panel->GetWidth(), h = Panel->GetHeight();
  for (const TCase& c : cases) {
    Panel->SetBevelOuter(c.Outer);
    Panel->SetBevelInner(c.Inner);
    Panel->SetBevelWidth(c.Width);
    TSurface shot = Shot();
    int i = 0;
    int fillPixels = 0;  // blank rings are filled too
    for (const TRing& ring : c.Rings) {
      EXPECT_EQ(ColorAt(shot, *Panel, i, i), ring.TopLeft) << "ring " << i;
      EXPECT_EQ(ColorAt(shot, *Panel, w / 2, i), ring.TopLeft) << "ring " << i;
      EXPECT_EQ(ColorAt(shot, *Panel, w - 1 - i, i), ring.BottomRight) << "ring " << i;
      EXPECT_EQ(ColorAt(shot, *Panel, w - 1 - i, h / 2), ring.BottomRight) << "ring " << i;
      EXPECT_EQ(ColorAt(shot, *Panel, w - 1 - i, h - 1 - i), ring.BottomRight) << "ring " << i;
      // Ring i is the outline of a (w-2i) by (h-2i) rectangle, with its four corners counted once;
      // for this 60 by 40 panel, ring 0 has 120 + 80 - 4 = 196 pixels.
      if (ring.TopLeft == fill) fillPixels += 2 * (w - 2 * i) + 2 * (h - 2 * i) - 4;
      ++i;
    }
    // The interior inside i rings is all fill; with a space ring and a raised ring, i is 2 and the
    // count is 196 + 56 * 36 = 2212.
    fillPixels += (w - 2 * i) * (h - 2 * i);
    EXPECT_EQ(ColorAt(shot, *Panel, i, i), fill) << "inside the rings";
    EXPECT_EQ(CountColor(shot, *Panel, fill), fillPixels);
  }
}

TEST_F(TPanelTest, OutlandishBevelWidthsStayHarmless) {
  Panel->SetBevelWidth(-3);
  EXPECT_EQ(Panel->GetBevelWidth(), 0);
  Panel->SetBevelWidth(1 << 30);  // the rings stop where the panel ends
  TSurface shot = Shot();
  // The corners still show highlight and shadow, so the oversized rings are drawn rather than
  // dropped.
  EXPECT_EQ(ColorAt(shot, *Panel, 0, 0), Sys(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(ColorAt(shot, *Panel, Panel->GetWidth() - 1, Panel->GetHeight() - 1), Sys(COLOR_BTNSHADOW));
}

TEST_F(TPanelTest, CaptionIsCentred) {
  Panel->SetBounds(10, 10, 120, 40);
  Panel->SetBevelOuter(bvNone);
  Panel->Font().SetColor(clBlack);
  Panel->SetCaption("Mid");
  TSurface shot = Shot();
  // Starts inverted so the first inked pixel sets all four sides; ink is any pixel that differs
  // from the button face.
  TRect ink{1000, 1000, -1, -1};
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x)
      if (ColorAt(shot, *Panel, x, y) != Sys(COLOR_BTNFACE))
        ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
  TSurface scratch(1, 1);
  TDC dc(scratch);
  dc.SelectFont(Panel->Font().Handle());
  TSize extent = dc.GetTextExtentA("Mid");
  // The caption cell is centred with integer division, e.g. a 20 by 13 text gives a cell at (50,
  // 13).
  TRect cell = TRect::FromSize((120 - extent.cx) / 2, (40 - extent.cy) / 2, extent.cx, extent.cy);
  EXPECT_EQ(ink.Union(cell), cell) << "ink outside the centred text cell";
  // Ink spanning over half the text width shows the caption was really drawn, not just kept inside
  // the cell.
  EXPECT_GT(ink.Width(), extent.cx / 2);
}

}  // namespace
