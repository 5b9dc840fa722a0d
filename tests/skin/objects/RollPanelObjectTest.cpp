/*
 * Checks that Roll toggles a panel between its bounds and a size of RollValue along RollKind,
 * keeping the opposite edge and saving the old width or height. Further cases cover a panel with
 * no owner object and a negative value.
 */
#include "skin/objects/RollPanelObject.h"

#include <gtest/gtest.h>

namespace {

struct TPanelFixture {
  TLuSkinObject Frame{nullptr};
  // Frame is declared first, so it exists when Panel is created with it as owner.
  TLuRollPanelObject* Panel = new TLuRollPanelObject(&Frame);
};

}  // namespace

// Rolling out keeps the edge opposite the roll direction; rolling back restores the size.
TEST(RollPanelObjectTest, RollsOutAndBackKeepingTheOppositeEdge) {
  // Starting from {100, 10, 120, 40}: rkLeft keeps the right edge, 120 - 80 = 40; rkRight keeps
  // the left, 100 + 80 = 180; rkTop keeps the bottom, 40 - 80 = -40; rkBottom keeps the top, 10 +
  // 80 = 90.
  const struct {
    TLuRollKind Kind;
    TRect RolledOut;
  } cases[] = {
      {rkLeft, {40, 10, 120, 40}},
      {rkRight, {100, 10, 180, 40}},
      {rkTop, {100, -40, 120, 40}},
      {rkBottom, {100, 10, 120, 90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    TPanelFixture fixture;
    TLuRollPanelObject& panel = *fixture.Panel;
    panel.SetBoundsRect({100, 10, 120, 40});  // 20 wide, 30 high
    panel.SetRollKind(c.Kind);
    panel.SetRollValue(80);
    panel.Roll();
    EXPECT_EQ(panel.BoundsRect(), c.RolledOut);
    EXPECT_EQ(panel.SavedSize(), c.Kind == rkLeft || c.Kind == rkRight ? 20 : 30);
    panel.Roll();
    EXPECT_EQ(panel.BoundsRect(), (TRect{100, 10, 120, 40}));
  }
}

// The default kind keeps the right edge at 180, and the result is zero wide there.
TEST(RollPanelObjectTest, PanelAlreadyAtItsRollValueRollsBackToNothing) {
  TPanelFixture fixture;
  fixture.Panel->SetBoundsRect({100, 0, 180, 10});
  fixture.Panel->SetRollValue(80);
  fixture.Panel->Roll();
  EXPECT_EQ(fixture.Panel->BoundsRect(), (TRect{180, 0, 180, 10}));
}

// The client-aligned child follows the new bounds {40, 0, 120, 10}.
TEST(RollPanelObjectTest, ChildrenAreLaidOutAgain) {
  TPanelFixture fixture;
  auto content = new TLuSkinObject(fixture.Panel);
  content->SetAlign(saClient);
  fixture.Panel->SetBoundsRect({100, 0, 120, 10});
  fixture.Panel->SetRollValue(80);
  fixture.Panel->Roll();
  EXPECT_EQ(content->BoundsRect(), (TRect{40, 0, 120, 10}));
}

// Without an owner object, Roll changes nothing and saves no size.
TEST(RollPanelObjectTest, PanelWithoutAnOwnerObjectStays) {
  TLuRollPanelObject panel(nullptr);
  panel.SetBoundsRect({100, 0, 120, 10});
  panel.SetRollValue(80);
  panel.Roll();
  EXPECT_EQ(panel.BoundsRect(), (TRect{100, 0, 120, 10}));
  EXPECT_EQ(panel.SavedSize(), 0);
}

// A negative roll value would move the kept edge; the panel collapses against it instead.
TEST(RollPanelObjectTest, NegativeRollValueCollapsesAgainstTheKeptEdge) {
  // 120 - (-30) would put the left edge at 150, past the right edge, so the panel ends zero wide
  // at 120.
  TPanelFixture fixture;
  fixture.Panel->SetBoundsRect({100, 0, 120, 10});
  fixture.Panel->SetRollValue(-30);
  fixture.Panel->Roll();
  EXPECT_EQ(fixture.Panel->BoundsRect(), (TRect{120, 0, 120, 10}));
}
