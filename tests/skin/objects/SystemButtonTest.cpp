#include "skin/objects/SystemButton.h"

#include "SkinObjectFixtures.h"

#include <gtest/gtest.h>

namespace {

using TRows = std::vector<std::string>;

// A caption button painted by a control whose frame records what it is asked.
class SystemButtonTest : public ::testing::Test {
protected:
  SystemButtonTest() {
    FBitmaps.Add(PictureBitmap({"ABCDE"}, "Buttons"));
    Point(*FButton.Bitmap(), 0);
    Point(*FButton.BitmapHot(), 1);
    Point(*FButton.BitmapPressed(), 2);
    FButton.SetTileStyle(tsStretch);
    FButton.SetBitmaps(&FBitmaps);
    FButton.AfterLoad();
    FButton.SetBoundsRect({0, 0, 1, 1});
    FControl.Frame = &FFrame;
    FButton.SetParentControl(&FControl);
  }

  // A link to the one-pixel picture in column `column`.
  static void Point(TLuBitmapLink& link, int column) {
    link.SetName("Buttons");
    link.SetLeft(column);
    link.SetRight(column + 1);
    link.SetBottom(1);
  }

  TRows Painted() {
    auto canvas = Canvas(1, 1);
    FButton.Draw(*canvas->DC());
    return PictureOf(*canvas);
  }

  TLuBitmapList FBitmaps;
  TRecordingFrame FFrame;
  TPaintingControl FControl;
  TLuSystemButton FButton{nullptr};
};

}  // namespace

TEST_F(SystemButtonTest, TheButtonIsASystemButtonByKind) { EXPECT_EQ(FButton.Kind(), skSysButton); }

// Which buttons each window state shows: a window has no use for maximizing
// while maximized, restoring while normal, and so on.
TEST_F(SystemButtonTest, VisibilityFollowsTheWindowState) {
  const TLuAction actions[] = {sbaNone, sbaClose,  sbaHelp,    sbaMinimize,  sbaMaximize, sbaRestore,
                               sbaRollUp, sbaRollDown, sbaTray, sbaSysMenu, sbaRollPanel, sbaCustom};
  struct TCase {
    TLuState State;
    const char* Shown;  // one letter per action above: y shown, n hidden
  } cases[] = {
      {ssNormal, "yyyyynynyyyy"},
      {ssMaximized, "yyyynyynyyyy"},
      {ssMinimized, "yyynnynnyyyy"},
      {ssRollup, "yyyyynnyyyyy"},
  };
  for (const TCase& c : cases) {
    for (size_t i = 0; i < std::size(actions); ++i) {
      FButton.SetAction(actions[i]);
      FButton.SetVisible(!(c.Shown[i] == 'y'));
      FButton.SetState(c.State);
      EXPECT_EQ(FButton.Visible(), c.Shown[i] == 'y') << "state " << c.State << ", action " << actions[i];
    }
  }
}

// Other states leave visibility alone; without a frame nothing changes either.
TEST_F(SystemButtonTest, ControlStatesAndMissingFramesLeaveVisibilityAlone) {
  FButton.SetAction(sbaMaximize);
  FButton.SetVisible(false);
  FButton.SetState(ssHot);
  EXPECT_FALSE(FButton.Visible());
  FControl.Frame = nullptr;
  FButton.SetState(ssNormal);
  EXPECT_FALSE(FButton.Visible());
}

TEST_F(SystemButtonTest, AMaximizeButtonComesBackOnRestoreButNotWithoutItsBorderIcon) {
  FButton.SetAction(sbaMaximize);
  FButton.SetState(ssMaximized);
  EXPECT_FALSE(FButton.Visible());
  FButton.SetState(ssNormal);
  EXPECT_TRUE(FButton.Visible());
  FFrame.Icons = {kbiClose, kbiSystemMenu, kbiMinimize};
  FButton.SetState(ssNormal);
  EXPECT_FALSE(FButton.Visible());
}

TEST_F(SystemButtonTest, ActionsNeedTheirBorderIcons) {
  struct TCase {
    TLuAction Action;
    TLuBorderIcon Needs;
  } cases[] = {{sbaClose, kbiClose},     {sbaHelp, kbiHelp},       {sbaMinimize, kbiMinimize},
               {sbaMaximize, kbiMaximize}, {sbaRestore, kbiMaximize}, {sbaRollUp, kbiRollup},
               {sbaRollDown, kbiRollup},  {sbaTray, kbiTray},       {sbaSysMenu, kbiSystemMenu}};
  const TLuBorderIcons all = FFrame.Icons;
  for (const TCase& c : cases) {
    FButton.SetAction(c.Action);
    TLuBorderIcons without = all;
    without.Exclude(c.Needs);
    FFrame.Icons = without;
    FButton.SetVisible(true);
    FButton.SetState(ssDesign);  // no window state: only the icons decide
    EXPECT_FALSE(FButton.Visible()) << c.Action;
    FFrame.Icons = all;
    FButton.SetVisible(true);
    FButton.SetState(ssDesign);
    EXPECT_TRUE(FButton.Visible()) << c.Action;
  }
  FFrame.Icons = {};
  for (TLuAction free : {sbaNone, sbaRollPanel, sbaCustom}) {
    FButton.SetAction(free);
    FButton.SetState(ssNormal);
    EXPECT_TRUE(FButton.Visible()) << free;
  }
}

// Pressing, leaving and releasing outside does nothing; releasing over the
// button runs the action once.
TEST_F(SystemButtonTest, OnlyAReleaseOverThePressedButtonActs) {
  FButton.SetAction(sbaMinimize);
  FButton.MouseHover();
  FButton.MouseDown(TMouseButton::Left, 0, 0);
  EXPECT_EQ(FButton.ButtonState(), bsDown);
  FButton.MouseLeave();
  FButton.MouseUp(TMouseButton::Left, 0, 0);
  EXPECT_TRUE(FFrame.Calls.empty());

  FButton.MouseHover();
  FButton.MouseDown(TMouseButton::Right, 0, 0);
  FButton.MouseUp(TMouseButton::Right, 0, 0);
  EXPECT_TRUE(FFrame.Calls.empty());

  FButton.MouseDown(TMouseButton::Left, 0, 0);
  FButton.MouseUp(TMouseButton::Left, 0, 0);
  EXPECT_EQ(FFrame.Calls, std::vector<std::string>{"Minimize"});
  EXPECT_EQ(FButton.ButtonState(), bsHover);
  EXPECT_FALSE(FControl.Invalidated.empty());
}

// Coming back over the button with the left button still held shows it pressed again.
TEST_F(SystemButtonTest, ReturningWithTheButtonHeldShowsItPressed) {
  FButton.MouseHover();
  FButton.MouseDown(TMouseButton::Left, 0, 0);
  FButton.MouseMove(ssLeft, 0, 0);
  FButton.MouseLeave();
  FButton.MouseHover();
  EXPECT_EQ(FButton.ButtonState(), bsDown);
}

TEST_F(SystemButtonTest, ActionsReachTheFrame) {
  struct TCase {
    TLuAction Action;
    std::vector<std::string> Calls;
  } cases[] = {{sbaNone, {}},        {sbaClose, {"Close"}},       {sbaHelp, {"Help"}},
               {sbaMinimize, {"Minimize"}}, {sbaMaximize, {"Maximize"}}, {sbaRestore, {"Restore"}},
               {sbaRollUp, {"Rollup"}},     {sbaRollDown, {"Restore"}},  {sbaTray, {"MinToTray"}},
               {sbaSysMenu, {"SysMenu"}},   {sbaRollPanel, {}},          {sbaCustom, {"Custom"}}};
  for (const TCase& c : cases) {
    FFrame.Calls.clear();
    FButton.SetAction(c.Action);
    FButton.DoAction();
    EXPECT_EQ(FFrame.Calls, c.Calls) << c.Action;
  }
  EXPECT_EQ(FFrame.CustomSender, &FButton);

  FFrame.Calls.clear();
  FButton.SetAction(sbaSysMenu);
  FButton.MouseDouble(TMouseButton::Left, 0, 0);
  FButton.SetAction(sbaClose);
  FButton.MouseDouble(TMouseButton::Left, 0, 0);
  EXPECT_EQ(FFrame.Calls, std::vector<std::string>{"Close"});

  FControl.Frame = nullptr;
  FButton.DoAction();
  EXPECT_EQ(FFrame.Calls.size(), 1u);
}

// Active window: normal (or the active picture), hover and pressed pictures;
// the active picture never covers the hover or pressed one. Inactive window:
// the normal picture whatever the mouse does.
TEST_F(SystemButtonTest, PicturesFollowTheMouseWhileTheWindowIsActive) {
  FButton.SetAction(sbaClose);
  FButton.SetActive(true);
  EXPECT_EQ(Painted(), TRows{"A"});
  FButton.MouseHover();
  EXPECT_EQ(Painted(), TRows{"B"});
  FButton.MouseDown(TMouseButton::Left, 0, 0);
  EXPECT_EQ(Painted(), TRows{"C"});
  FButton.SetActive(false);
  EXPECT_EQ(Painted(), TRows{"A"});

  Point(*FButton.ActiveBitmap(), 4);
  FButton.AfterLoad();
  FButton.SetActive(true);
  FButton.MouseLeave();
  EXPECT_EQ(Painted(), TRows{"E"});
  FButton.MouseHover();
  EXPECT_EQ(Painted(), TRows{"B"});
  EXPECT_TRUE(FButton.Active());
}

// Children show the button's look: hot or pressed with it, disabled while the
// window is inactive, and normal again after every paint.
TEST_F(SystemButtonTest, ChildrenTakeTheButtonsLookWhilePainted) {
  auto glyph = new TLuButtonObject(&FButton);
  Point(*glyph->Bitmap(), 0);
  Point(*glyph->BitmapHot(), 1);
  Point(*glyph->BitmapPressed(), 2);
  Point(*glyph->BitmapDisabled(), 3);
  glyph->SetAlign(saClient);
  glyph->SetBitmaps(&FBitmaps);
  glyph->AfterLoad();
  struct TCase {
    bool Active;
    bool Hover;
    bool Down;
    const char* Glyph;
  } cases[] = {{true, false, false, "A"}, {true, true, false, "B"}, {true, true, true, "C"}, {false, true, true, "D"}};
  for (const TCase& c : cases) {
    FButton.SetActive(c.Active);
    FButton.MouseLeave();
    if (c.Hover) FButton.MouseHover();
    if (c.Down) FButton.MouseDown(TMouseButton::Left, 0, 0);
    EXPECT_EQ(Painted(), TRows{c.Glyph}) << c.Glyph;
    EXPECT_EQ(glyph->State(), ssNormal);
  }
}

TEST_F(SystemButtonTest, ASystemMenuButtonDrawsNoPicture) {
  FButton.SetAction(sbaSysMenu);
  FButton.SetActive(true);
  EXPECT_EQ(Painted(), TRows{"w"});  // the painting control is no form: no icon either
}
