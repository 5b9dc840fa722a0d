// The frame dressed by the test skin: client area from the client object,
// hit codes by object kind, the shape, the active and inactive look, caption
// buttons by mouse and hover cleared when the pointer leaves.
#include "FrameFixture.h"
#include "TestFrameSkin.h"

#include "skin/SkinMessages.h"

#include "platform/controls/Panel.h"
#include "platform/forms/Layout.h"
#include "platform/framework/ClassRegistry.h"
#include "platform/win/WinApi.h"

// Dresses the form with the test skin instead of a classic frame; the skin manager is created with
// the form as its owner.
class TSkinFormTest : public TFrameTest {
protected:
  TLuSkinForm* DressSkinned(const std::string& object = "Form") {
    Manager = MakeFrameSkinManager(Form);
    auto* frame = new TLuSkinForm(Form);
    frame->SetSkinObject(object);
    frame->SetVestrel(Manager);
    Form->Show();
    Driver.Process();
    return frame;
  }
  // The middle of a caption button object, in window coordinates.
  TPoint ButtonPoint(TLuSkinForm& frame, const char* name) {
    // The object's bounds are in window coordinates, so the centre can go straight to At or to
    // GetHitTest.
    const TRect r = frame.FrameObject()->FindObjectByName(name)->BoundsRect();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  TLuVestrel* Manager = nullptr;
};

TEST_F(TSkinFormTest, ClientAreaIsTheClientObject) {
  auto* frame = DressSkinned();
  ASSERT_TRUE(frame->UseSkin());
  // The Left, Right and Bottom objects inset the client object by FrameBorder each, and it starts
  // below the caption, which is FrameCaption high.
  EXPECT_EQ(frame->GetClientBounds(), (TRect{FrameBorder, FrameCaption, 300 - FrameBorder, 200 - FrameBorder}));
  EXPECT_EQ(Form->ClientWidth(), 300 - 2 * FrameBorder);
  EXPECT_EQ(Form->ClientHeight(), 200 - FrameCaption - FrameBorder);
  EXPECT_EQ(ColorAt(150, 100), ClientColor);
  // x = 1 lies in the Left object, which is filled with BorderColor.
  EXPECT_EQ(ColorAt(1, 100), BorderColor);
}

TEST_F(TSkinFormTest, HitCodesComeFromObjectKinds) {
  auto* frame = DressSkinned();
  struct TCase {
    TPoint Point;
    TLuHitTest Expected;
  };
  // The bottom corners are the Bottom object's 16-wide BottomLeft and BottomRight children, so x =
  // 5 and x = 295 fall in them at y = 198.
  const TCase cases[] = {{{150, 10}, khtCaption},          {{1, 100}, khtLeft},         {{298, 100}, khtRight},
                         {{150, 198}, khtBottom},          {{5, 198}, khtBottomLeft},   {{295, 198}, khtBottomRight},
                         {ButtonPoint(*frame, "Close"), khtNonClient}, {{150, 100}, khtClient}};
  for (const TCase& c : cases) EXPECT_EQ(frame->GetHitTest(c.Point.X, c.Point.Y), c.Expected) << c.Point.X << "," << c.Point.Y;
  // Hit codes by kind hold in every window state (WM_NCHITTEST turns edges into client when maximised).
  frame->Maximize();
  EXPECT_EQ(frame->GetHitTest(1, 100), khtLeft);
  // For the same point, GetHitTest still gives the skin's kind while WM_NCHITTEST answers client.
  EXPECT_EQ(SendMessage(Form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(At(1, 100).X, At(1, 100).Y)), HTCLIENT);
}

TEST_F(TSkinFormTest, ASkinWithoutClientObjectFixesTheWindowSizeAndShapesIt) {
  // Bare has no client object, so the window takes the frame object's own size and all of it is
  // client.
  auto* frame = DressSkinned("Bare");
  EXPECT_EQ(Form->GetWidth(), BareWidth);
  EXPECT_EQ(Form->GetHeight(), BareHeight);
  EXPECT_EQ(frame->GetClientBounds(), (TRect{0, 0, BareWidth, BareHeight}));
  EXPECT_EQ(Form->ClientWidth(), BareWidth);
  // Masked with children: the shape is the ring of its parts.
  TRegion shape;
  ASSERT_NE(GetWindowRgn(Form->Handle(), shape), RGN_ERROR);
  EXPECT_TRUE(shape.Contains({1, 50}));
  EXPECT_TRUE(shape.Contains({90, 5}));
  // (90, 50) lies inside the ring, where Form has its client object, so it is outside the window
  // shape.
  EXPECT_FALSE(shape.Contains({90, 50}));
  // The whole frame object is painted as the background, and the desktop shows through the hole.
  EXPECT_EQ(ColorAt(1, 50), BorderColor);
  EXPECT_EQ(ColorAt(90, 10), CaptionActive);
  // Only a mismatch is checked, since what shows through the hole depends on the desktop.
  EXPECT_NE(ColorAt(90, 50), ClientColor);
  SaveWindow("SkinnedBareShaped");
}

// The panel is named and parented before the skin is applied; the Strip link object then finds it
// by that name.
TEST_F(TSkinFormTest, LinkObjectsPlaceTheirControlsInClientCoordinates) {
  auto* strip = new TPanel(Form);
  strip->SetName(LinkedControlName);
  strip->SetParent(Form);
  DressSkinned("Linked");
  const int clientWidth = 300 - 2 * FrameBorder, clientHeight = 200 - FrameCaption - FrameBorder;
  // Strip is bottom-aligned in Client and LinkedHeight high, and the panel gets those bounds
  // relative to the client area, from 0 to the client width.
  EXPECT_EQ(strip->BoundsRect(), (TRect{0, clientHeight - LinkedHeight, clientWidth, clientHeight}));
  Form->SetBounds(40, 30, 400, 300);
  Driver.Process();
  // After a resize the panel follows: at 400 x 300 its bottom is 300 - FrameCaption - FrameBorder.
  EXPECT_EQ(strip->BoundsRect(), (TRect{0, 300 - FrameCaption - FrameBorder - LinkedHeight, 400 - 2 * FrameBorder,
                                        300 - FrameCaption - FrameBorder}));
}

TEST_F(TSkinFormTest, SizesStayWithinTheTrackLimits) {
  auto* frame = DressSkinned();
  Form->SetBounds(40, 30, 20, 10);
  // With no constraints set, a 20 x 10 request is still raised to 150 x 40.
  EXPECT_EQ(Form->GetWidth(), 150);
  EXPECT_EQ(Form->GetHeight(), 40);
  TLuFormConstraints limits;
  limits.SetMinWidth(200);
  limits.SetMaxHeight(250);
  // Setting constraints applies them to the current 150 x 40 size, so the width becomes 200
  // without another SetBounds.
  frame->SetConstraints(&limits);
  EXPECT_EQ(Form->GetWidth(), 200);  // grown at once
  Form->SetBounds(40, 30, 300, 600);
  // MaxHeight caps later requests, so 600 becomes 250.
  EXPECT_EQ(Form->GetHeight(), 250);
}

TEST_F(TSkinFormTest, ActiveInactiveHoverAndPressedLooks) {
  auto* frame = DressSkinned();
  frame->SetCaption(u"Kelvaro frame");
  const TPoint close = ButtonPoint(*frame, "Close");
  const TPoint caption{150, FrameCaption - 4};
  EXPECT_EQ(ColorAt(caption.X, caption.Y), CaptionActive);
  EXPECT_EQ(ColorAt(close.X, close.Y), CloseActive);
  SaveWindow("SkinnedActive");

  Driver.MoveMouse(At(close.X, close.Y));
  EXPECT_EQ(ColorAt(close.X, close.Y), CloseHot);
  SaveWindow("SkinnedCloseHover");
  Driver.Press(At(close.X, close.Y));
  EXPECT_EQ(ColorAt(close.X, close.Y), ClosePressed);
  SaveWindow("SkinnedClosePressed");
  Driver.Release(At(150, 100));  // released elsewhere: nothing closes
  EXPECT_TRUE(Form->GetVisible());

  // The pointer leaves the button first, so its hot look cannot hide the inactive one.
  Driver.MoveMouse(At(150, 100));
  // WM_NCACTIVATE with wParam 0 gives the inactive look: the caption's Bitmap cell, plus each
  // button's Bitmap, which is CellButtonInactive for all of them.
  SendMessage(Form->Handle(), WM_NCACTIVATE, 0, 0);
  EXPECT_EQ(ColorAt(caption.X, caption.Y), CaptionInactive);
  EXPECT_EQ(ColorAt(close.X, close.Y), ButtonInactive);
  SaveWindow("SkinnedInactive");
}

TEST_F(TSkinFormTest, RollButtonsRollUpAndDown) {
  auto* frame = DressSkinned();
  const TPoint roll = ButtonPoint(*frame, "RollUp");
  Driver.Click(At(roll.X, roll.Y));
  EXPECT_EQ(frame->GetWindowState(), kwsRollup);
  // Rolled up, only the caption and the bottom border are left.
  EXPECT_EQ(Form->GetHeight(), FrameCaption + FrameBorder);
  SaveWindow("SkinnedRolledUp");
  // RollDown's centre is read after the roll-up, from the layout the window has now.
  const TPoint down = ButtonPoint(*frame, "RollDown");
  Driver.Click(At(down.X, down.Y));
  EXPECT_EQ(frame->GetWindowState(), kwsNormal);
  EXPECT_EQ(Form->GetHeight(), 200);
}

TEST_F(TSkinFormTest, HoverClearsWithinTheTimersPeriodOfThePointerLeaving) {
  auto* frame = DressSkinned();
  const TPoint close = ButtonPoint(*frame, "Close");
  Driver.MoveMouse(At(close.X, close.Y));
  ASSERT_EQ(frame->HoverObject(), frame->FrameObject()->FindObjectByName("Close"));
  Driver.MoveMouse({700, 600});  // off the window
  // 100 ms of clock is enough for the hover timer to notice that the pointer has gone.
  Driver.AdvanceClock(100);
  EXPECT_EQ(frame->HoverObject(), nullptr);
  EXPECT_EQ(ColorAt(close.X, close.Y), CloseActive);
}

TEST_F(TSkinFormTest, HoverClearsAtOnceWhenThePointerLeavesTheWindow) {
  auto* frame = DressSkinned();
  const TPoint close = ButtonPoint(*frame, "Close");
  Driver.MoveMouse(At(close.X, close.Y));
  EXPECT_EQ(ColorAt(close.X, close.Y), CloseHot);
  // The clock stands still, so the leave itself clears the hover, not the timer.
  Driver.MoveMouse({700, 600});  // no time passes
  EXPECT_EQ(frame->HoverObject(), nullptr);
  EXPECT_EQ(ColorAt(close.X, close.Y), CloseActive);
}

TEST_F(TSkinFormTest, SkinChangesDropAndRemakeTheFrameObject) {
  auto* frame = DressSkinned();
  // Between BeforeUpdate and Update the frame holds no frame object and does not use the skin.
  Manager->BeforeUpdate();
  EXPECT_EQ(frame->FrameObject(), nullptr);
  EXPECT_FALSE(frame->UseSkin());
  Manager->Update();
  ASSERT_NE(frame->FrameObject(), nullptr);
  // The client object is looked up again in the rebuilt frame object.
  EXPECT_EQ(frame->ClientObject(), frame->FrameObject()->FindObjectByName("Client"));
  EXPECT_EQ(ColorAt(150, 100), ClientColor);
  // Caption-button objects find their frame through the form.
  EXPECT_EQ(frame->FrameObject()->FindObjectByName("Close")->GetSkinForm(), static_cast<TLuWindowFrame*>(frame));
}

TEST_F(TSkinFormTest, PaintToBitmapDrawsTheWholeWindow) {
  auto* frame = DressSkinned();
  // The window is made inactive first, so an active caption in the picture can only come from the
  // paint itself.
  SendMessage(Form->Handle(), WM_NCACTIVATE, 0, 0);
  TLuBitmap image;
  image.SetSize(310, 210);
  image.Clear(0xFF000000);
  // wParam packs the offset (10, 10) into the bitmap, and the message answers 1. The window is
  // drawn at that offset, so (5, 5) keeps the black fill.
  EXPECT_EQ(SendMessage(Form->Handle(), CM_PAINTTOBITMAP, MAKEWPARAM(10, 10), LPARAM(image.DC())), 1);
  EXPECT_EQ(ColorRefFromPixel(image.GetPixel(160, 10 + FrameCaption - 4)), CaptionActive);  // active look forced
  EXPECT_EQ(ColorRefFromPixel(image.GetPixel(160, 110)), ClientColor);
  EXPECT_EQ(ColorRefFromPixel(image.GetPixel(5, 5)), RGB(0, 0, 0));
  // Painting the active look does not change the frame's own active flag.
  EXPECT_FALSE(frame->FormActive());
}

TEST_F(TSkinFormTest, EveryBufferingModePaintsTheSameFrame) {
  auto* frame = DressSkinned();
  const TPoint close = ButtonPoint(*frame, "Close");
  for (TLuFormPerformance mode : {ksfpNoBuffer, ksfpSharedBuffer, ksfpPersistentBuffer, ksfpDoubleBuffer}) {
    frame->SetPerformance(mode);
    // Going to another size and back is two size changes, and the persistent buffer then exists
    // for the final 300 x 200.
    Form->SetBounds(40, 30, 320, 210);  // a size change, so the persistent buffer is made
    Form->SetBounds(40, 30, 300, 200);
    // UpdateForm repaints in the new mode before any colour is read.
    frame->UpdateForm();
    EXPECT_EQ(ColorAt(150, FrameCaption - 4), CaptionActive) << mode;
    EXPECT_EQ(ColorAt(close.X, close.Y), CloseActive) << mode;
    EXPECT_EQ(ColorAt(1, 100), BorderColor) << mode;
    EXPECT_EQ(ColorAt(150, 198), BorderColor) << mode;
    EXPECT_EQ(ColorAt(150, 100), ClientColor) << mode;
  }
}

TEST_F(TSkinFormTest, RegisteredForLayouts) {
  // Registration lets layouts name the frame class, which derives from TLuCustomForm; TLuDragging
  // is registered along with it.
  RegisterSkinForm();
  EXPECT_TRUE(FindClass("TLuSkinForm").InheritsFrom(TLuCustomForm::StaticClass()));
  EXPECT_EQ(&FindClass("TLuDragging"), &TLuDragging::StaticClass());
}

TEST_F(TFrameTest, ALayoutDressesItsFormWithASkinnedToolWindow) {
  // The skin is saved to a file, so the layout loads it through the manager's SkinFile property.
  const std::filesystem::path skin = FrameOutputFolder() / "frame-test.kskn";
  {
    TLuSkinSource source(nullptr);
    FillFrameSkin(source);
    source.SaveToFile(skin.string());
  }
  // The form, manager and frame classes are registered before reading, so each object line in the
  // layout can be created from its class name.
  RegisterFormClasses();
  RegisterSkinManager();
  RegisterSkinForm();
  ReadFormLayout(*Form, "object Form: TForm\n"
                        "  object Skin: TLuVestrel\n"
                        "    SkinFile = '" + skin.string() + "'\n"
                        "  end\n"
                        "  object Frame: TLuSkinForm\n"
                        "    BorderStyle = kbsToolWindow\n"
                        "    BorderIcons = [kbiClose, kbiSystemMenu, kbiMinimize, kbiRollup, kbiTray]\n"
                        "    Vestrel = Skin\n"
                        "  end\n"
                        "end\n");
  // The layout names the frame Frame, so it is looked up among the form's components.
  auto* frame = dynamic_cast<TLuSkinForm*>(Form->FindComponent("Frame"));
  ASSERT_NE(frame, nullptr);
  Form->Show();
  Driver.Process();
  // No "ToolWindow" in this skin: its form object dresses the window.
  EXPECT_EQ(frame->GetSkinObject(), "ToolWindow");
  ASSERT_TRUE(frame->UseSkin());
  EXPECT_NE(frame->ClientObject(), nullptr);  // "Form" has one, "Bare" none
  EXPECT_EQ(frame->GetBorderIcons(), (TLuBorderIcons{kbiClose, kbiSystemMenu, kbiMinimize, kbiRollup, kbiTray}));
  EXPECT_EQ(ColorAt(150, FrameCaption - 4), CaptionActive);
  EXPECT_EQ(ColorAt(150, 100), ClientColor);
}
