/*
 * Tests for the caption button skin object. They cover which picture it paints in each mouse
 * state, which call each action makes on the recording frame, and how visibility follows the
 * window state and the frame's border icons. They also cover toggling a named roll panel and
 * drawing a form's icon for the system-menu action. TButtonFixture links the button's three
 * pictures to one-pixel columns of an "ABC" sheet, resolves them with AfterLoad and hangs it under
 * a control that holds the frame. TRollFixture instead builds an object tree in which the button
 * and a roll panel sit under different branches.
 */
#include "skin/objects/RollPanelObject.h"
#include "skin/objects/SysButtonSkinObject.h"

#include "SkinSheetFixtures.h"

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/Form.h"
#include "platform/image/IconFile.h"

#include <gtest/gtest.h>

namespace {

// A caption button painted by a control with a frame behind it; the sheet
// holds A (normal), B (hover) and C (down).
struct TButtonFixture {
  TRecordingFrame Frame;
  TPaintingControl Control;
  std::unique_ptr<TLuBitmapList> Bitmaps = SheetList({"ABC"});
  // Members are destroyed in reverse order of declaration, so Button is destroyed before the
  // bitmaps, control and frame it points at.
  TLuSysButtonSkinObject Button{nullptr};

  // Each letter of pictures enables the link for normal, hover and down in turn, and '-' leaves
  // that link empty. "A--", for example, links only the normal picture.
  explicit TButtonFixture(TLuAction action = sbaClose, const char* pictures = "ABC") {
    Control.Frame = &Frame;
    Button.SetAction(action);
    TLuBitmapLink* links[] = {Button.Bitmap(), Button.BitmapHover(), Button.BitmapDown()};
    for (int i = 0; i < 3; ++i)
      if (pictures[i] != '-') LinkTo(*links[i], "Sheet", {i, 0, i + 1, 1});
    Button.SetBoundsRect({0, 0, 1, 1});
    // The bitmaps must be set before AfterLoad, because AfterLoad resolves each link by the name
    // "Sheet".
    Button.SetBitmaps(Bitmaps.get());
    Button.AfterLoad();
    Button.SetParentControl(&Control);
  }

  char Painted() {
    // The target starts out as 'g', so reading 'g' back means the button drew nothing.
    auto target = Canvas(1, 1, 'g');
    Button.Draw(*target->DC());
    return PictureOf(*target)[0][0];
  }
};

}  // namespace

TEST(SysButtonSkinObjectTest, IsACaptionButtonFromTheStart) {
  TLuSysButtonSkinObject button(nullptr);
  EXPECT_EQ(button.Kind(), skSysButton);
  EXPECT_EQ(button.ButtonState(), bsNormal);
}

TEST(SysButtonSkinObjectTest, HoverAndPressShowTheirPicturesWhenTheSkinHasThem) {
  TButtonFixture full;
  EXPECT_EQ(full.Painted(), 'A');
  full.Button.MouseHover();
  EXPECT_EQ(full.Painted(), 'B');
  full.Button.MouseDown(TMouseButton::Left, 0, 0);
  EXPECT_EQ(full.Painted(), 'C');
  full.Button.MouseLeave();
  EXPECT_EQ(full.Painted(), 'A');
  // Hover, press and leave each invalidate the button exactly once, giving three entries.
  EXPECT_EQ(full.Control.Invalidated, (std::vector<TLuSkinObject*>(3, &full.Button)));

  // With only the normal picture linked, hover and press fall back to it.
  TButtonFixture plain(sbaClose, "A--");
  plain.Button.MouseHover();
  EXPECT_EQ(plain.Painted(), 'A');
  plain.Button.MouseDown(TMouseButton::Left, 0, 0);
  EXPECT_EQ(plain.Painted(), 'A');

  // Without its normal picture a hovered button still shows the hover picture.
  TButtonFixture hoverOnly(sbaClose, "-B-");
  // With no normal picture, nothing is drawn until the mouse hovers.
  EXPECT_EQ(hoverOnly.Painted(), 'g');
  hoverOnly.Button.MouseHover();
  EXPECT_EQ(hoverOnly.Painted(), 'B');
}

TEST(SysButtonSkinObjectTest, ActionRunsOnceForAReleaseOverTheButton) {
  TButtonFixture button;
  // Pressed, dragged off and released outside: nothing.
  button.Button.MouseHover();
  button.Button.MouseDown(TMouseButton::Left, 0, 0);
  // Moving with ssLeft set means the left button is still held while the pointer is off the
  // button.
  button.Button.MouseMove(ssLeft, 5, 5);
  button.Button.MouseLeave();
  button.Button.MouseUp(TMouseButton::Left, 5, 5);
  // The release came after MouseLeave, so no action reached the frame.
  EXPECT_TRUE(button.Frame.Calls.empty());

  // Coming back with the button held shows it pressed again; releasing clicks.
  button.Button.MouseDown(TMouseButton::Left, 0, 0);
  button.Button.MouseMove(ssLeft, 5, 5);
  button.Button.MouseLeave();
  button.Button.MouseHover();
  EXPECT_EQ(button.Button.ButtonState(), bsDown);
  button.Button.MouseUp(TMouseButton::Left, 0, 0);
  // A release over the button runs the action and leaves the button in hover rather than normal.
  EXPECT_EQ(button.Button.ButtonState(), bsHover);
  EXPECT_EQ(button.Frame.Calls, std::vector<std::string>{"Close"});

  // The right button neither presses nor clicks.
  button.Button.MouseDown(TMouseButton::Right, 0, 0);
  button.Button.MouseUp(TMouseButton::Right, 0, 0);
  EXPECT_EQ(button.Frame.Calls.size(), 1u);
}

TEST(SysButtonSkinObjectTest, ActionsReachTheFrame) {
  const struct {
    TLuAction Action;
    const char* Call;  // "" for none
  } cases[] = {
      {sbaNone, ""},           {sbaClose, "Close"},       {sbaHelp, "Help"},         {sbaMinimize, "Minimize"},
      {sbaMaximize, "Maximize"}, {sbaRestore, "Restore"}, {sbaRollUp, "Rollup"},     {sbaRollDown, "Restore"},
      {sbaTray, "MinToTray"},  {sbaSysMenu, "SysMenu"},   {sbaRollPanel, ""},        {sbaCustom, "Custom"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Action);
    TButtonFixture button(c.Action);
    button.Button.DoAction();
    // An empty Call marks actions that must reach the frame with no call at all. Note that
    // sbaRollDown maps to "Restore".
    EXPECT_EQ(button.Frame.Calls, std::string(c.Call).empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{c.Call});
  }
  TButtonFixture frameless;
  // With no frame on the control, DoAction must record nothing.
  frameless.Control.Frame = nullptr;
  frameless.Button.DoAction();
  EXPECT_TRUE(frameless.Frame.Calls.empty());
}

TEST(SysButtonSkinObjectTest, DoubleClickOnTheSystemMenuButtonCloses) {
  TButtonFixture systemMenu(sbaSysMenu);
  // A right double-click is ignored; only a left double-click on the system-menu button closes.
  systemMenu.Button.MouseDouble(TMouseButton::Right, 0, 0);
  EXPECT_TRUE(systemMenu.Frame.Calls.empty());
  systemMenu.Button.MouseDouble(TMouseButton::Left, 0, 0);
  EXPECT_EQ(systemMenu.Frame.Calls, std::vector<std::string>{"Close"});

  TButtonFixture close(sbaClose);
  close.Button.MouseDouble(TMouseButton::Left, 0, 0);
  // A double-click on any other action does nothing, not even its own action.
  EXPECT_TRUE(close.Frame.Calls.empty());
}

TEST(SysButtonSkinObjectTest, VisibilityFollowsTheWindowStateAndTheBorderIcons) {
  const struct {
    TLuAction Action;
    TLuState State;
    TLuBorderIcons Icons;
    bool Visible;
  } cases[] = {
      {sbaMaximize, ssNormal, {kbiMaximize}, true},
      {sbaMaximize, ssMaximized, {kbiMaximize}, false},
      {sbaRestore, ssNormal, {kbiMaximize}, false},
      {sbaRestore, ssMaximized, {kbiMaximize}, true},
      {sbaMaximize, ssNormal, {kbiClose}, false},
      {sbaMinimize, ssMinimized, {kbiMinimize}, false},
      {sbaRollUp, ssMinimized, {kbiRollup}, false},
      {sbaRollUp, ssRollup, {kbiRollup}, false},
      {sbaRollDown, ssRollup, {kbiRollup}, true},
      {sbaRollDown, ssNormal, {kbiRollup}, false},
      {sbaClose, ssRollup, {kbiClose}, true},
      {sbaClose, ssNormal, {}, false},
      {sbaHelp, ssNormal, {kbiClose}, false},
      {sbaTray, ssNormal, {kbiTray}, true},
      {sbaSysMenu, ssNormal, {kbiClose}, false},
      {sbaRollPanel, ssNormal, {}, true},
      {sbaCustom, ssMinimized, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.Action << " in state " << c.State);
    TButtonFixture button(c.Action);
    // Visibility is worked out in SetState, so the icons must be in place before the state
    // changes.
    button.Frame.Icons = c.Icons;
    button.Button.SetState(c.State);
    EXPECT_EQ(button.Button.Visible(), c.Visible);
  }
}

TEST(SysButtonSkinObjectTest, ControlStatesAndMissingFramesLeaveVisibilityAlone) {
  TButtonFixture button(sbaMaximize);
  button.Button.SetState(ssMaximized);
  ASSERT_FALSE(button.Button.Visible());
  button.Button.SetState(ssHot);  // not a window state: the border icons still count
  EXPECT_FALSE(button.Button.Visible());
  button.Button.SetState(ssNormal);
  EXPECT_TRUE(button.Button.Visible());

  // Without a frame, SetState stores the state but leaves Visible as it was.
  button.Control.Frame = nullptr;
  button.Button.SetState(ssMaximized);
  EXPECT_TRUE(button.Button.Visible());
  EXPECT_EQ(button.Button.State(), ssMaximized);
}

namespace {

// A caption holding the button and, elsewhere in the same tree, a drawer panel.
struct TRollFixture {
  TRecordingFrame Frame;
  TPaintingControl Control;
  TLuSkinObject Root{nullptr};
  TLuSkinObject* Caption = new TLuSkinObject(&Root);
  TLuSysButtonSkinObject* Button = new TLuSysButtonSkinObject(Caption);
  // Members are initialised in declaration order, so Root and Caption already exist when their
  // addresses become the next objects' owners.
  TLuRollPanelObject* Drawer = new TLuRollPanelObject(&Root);

  TRollFixture() {
    Control.Frame = &Frame;
    Drawer->SetName("Drawer");
    // The drawer starts 10 wide with a roll value of 50, so each toggle switches its width between
    // 10 and 50.
    Drawer->SetRollValue(50);
    Drawer->SetBoundsRect({0, 0, 10, 10});
    Button->SetAction(sbaRollPanel);
    Root.SetParentControl(&Control);
  }
};

}  // namespace

TEST(SysButtonSkinObjectTest, RollPanelButtonRollsThePanelNamedInItsTree) {
  TRollFixture roll;
  // "DRAWER" must still find the panel named "Drawer", so the name lookup ignores letter case.
  roll.Button->SetRollPanel("DRAWER");
  roll.Button->DoAction();
  EXPECT_EQ(roll.Drawer->Width(), 50);
  roll.Button->DoAction();
  // The second DoAction toggles the width back from 50 to 10.
  EXPECT_EQ(roll.Drawer->Width(), 10);
  EXPECT_TRUE(roll.Frame.Calls.empty());
}

TEST(SysButtonSkinObjectTest, RollPanelButtonWithoutItsPanelOrFrameDoesNothing) {
  // "Nowhere" names no object, and "Caption" names an object that is not a roll panel; in both
  // cases the drawer keeps its width of 10.
  for (const char* name : {"Nowhere", "Caption"}) {
    SCOPED_TRACE(name);
    TRollFixture roll;
    roll.Caption->SetName("Caption");
    roll.Button->SetRollPanel(name);
    roll.Button->DoAction();
    EXPECT_EQ(roll.Drawer->Width(), 10);
  }
  TRollFixture frameless;
  frameless.Control.Frame = nullptr;
  frameless.Button->SetRollPanel("Drawer");
  // Without a frame the roll-panel action does nothing, even though it makes no frame call.
  frameless.Button->DoAction();
  EXPECT_EQ(frameless.Drawer->Width(), 10);
}

TEST(SysButtonSkinObjectTest, SystemMenuButtonShowsNoPicture) {
  TButtonFixture systemMenu(sbaSysMenu);  // painted by a control that is not a form: no icon either
  EXPECT_EQ(systemMenu.Painted(), 'g');
  systemMenu.Button.MouseHover();
  EXPECT_EQ(systemMenu.Painted(), 'g');
}

// The form's icon, its small image scaled to the small-icon size (16), at the button's top-left corner.
TEST(SysButtonSkinObjectTest, SystemMenuButtonOnAFormShowsTheFormsIcon) {
  THeadlessDriver driver;
  TIconFile icon;
  // The icon holds a red 32x32 image and a green 8x8 one, and only red is expected on the canvas.
  for (auto [size, color] : {std::pair{32, 0xFFFF0000u}, std::pair{8, 0xFF00FF00u}}) {
    TIconImage image;
    image.Pixels = TSurface(size, size);
    image.Pixels.Fill(image.Pixels.Bounds(), color);
    icon.Images.push_back(std::move(image));
  }
  TForm form(nullptr);
  // The icon reaches the form as the bytes of an icon file.
  form.Icon().LoadFromBytes(WriteIconFile(icon));
  TLuSysButtonSkinObject button(nullptr);
  button.SetAction(sbaSysMenu);
  // The button's top-left corner is at (2,1), so the 16-pixel icon fills columns 2..17 and rows
  // 1..16.
  button.SetBoundsRect({2, 1, 20, 19});
  button.SetParentControl(&form);
  auto target = Canvas(20, 20, 'g');
  button.Draw(*target->DC());
  const TKColor canvas = PictureColor('g');
  EXPECT_EQ(target->GetPixel(1, 1), canvas);
  EXPECT_EQ(target->GetPixel(2, 0), canvas);
  // The pixels at (2,1) and (17,16) are the icon's corners. Their neighbours (1,1), (2,0), (18,16)
  // and (17,17) must keep the canvas colour.
  EXPECT_EQ(target->GetPixel(2, 1) | 0xFF000000u, 0xFFFF0000u);
  EXPECT_EQ(target->GetPixel(17, 16) | 0xFF000000u, 0xFFFF0000u);
  EXPECT_EQ(target->GetPixel(18, 16), canvas);
  EXPECT_EQ(target->GetPixel(17, 17), canvas);
}
