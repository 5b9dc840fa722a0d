// The skinned frame on a real X server (ctest runs this under
// scripts/with-xvfb): the native window takes the skin's shape, and the
// caption buttons answer real pointer input made with xdotool.
#include "../TestFrameSkin.h"

#include "ExternalCommand.h"

#include "controls/ControlHook.h"
#include "controls/SharedBuffer.h"
#include "frame/SkinForm.h"

#include "platform/backend/sdl/SdlDisplay.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/gfx/Color.h"
#include "platform/image/PngFile.h"
#include "platform/win/WinApi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Fixture that places one main form at (100, 80), 300 x 200, on a real display; tests dress it in
// a skin, drive the pointer with xdotool and poll screen pixels or frame state through Until,
// since the X server shapes and paints the window in its own time.
class FrameXvfbTest : public ::testing::Test {
protected:
  // Deadline of every Until wait, counted on the display's tick clock; it bounds each wait, so a
  // look that never arrives fails the check instead of hanging the test.
  static constexpr int TimeoutMs = 10000;

  // The window system is built on the Display member, which is declared before it and so exists by
  // then; the screen object is made before the application, and the form is made through the
  // application.
  FrameXvfbTest() : System(Display) {
    ScreenObject = std::make_unique<TScreen>(nullptr);
    App = std::make_unique<TApplication>(nullptr);
    Form = App->CreateForm<TForm>();
    Form->SetBounds(100, 80, 300, 200);
    Form->SetCaption("Kelvaro");
  }
  ~FrameXvfbTest() override {
    // The application is reset before the hook list and shared buffer are freed.
    App.reset();
    FreeHookList();
    FreeSharedBuffer();
  }

  // Puts a skin frame with its skin manager on the form, selects the skin object by name and shows
  // the form, then waits until the pixel at (150, 100) of the window is no longer black; for
  // "Bare" the condition holds at once, so nothing about that pixel is expected.
  TLuSkinForm* Dress(const std::string& object) {
    auto* manager = MakeFrameSkinManager(Form);
    Frame = new TLuSkinForm(Form);
    Frame->SetSkinObject(object);
    Frame->SetVestrel(manager);
    Form->Show();
    EXPECT_TRUE(Until([&] { return ScreenColor(150, 100) != RGB(0, 0, 0) || object == "Bare"; }));
    return Frame;
  }
  // Handles messages until `done` holds; false when it still does not by the deadline.
  bool Until(const std::function<bool()>& done) {
    const uint64_t deadline = Display.TickCount() + TimeoutMs;
    for (;;) {
      // Queued messages are handled before each check, so a check sees their effects; PumpEvents
      // then waits at most 10 for display events before the next round.
      System.ProcessMessages();
      if (done()) return true;
      if (Display.TickCount() >= deadline) return false;
      Display.PumpEvents(System, 10);
    }
  }
  // Reads one screen pixel at a point relative to the form's top-left corner by capturing a 1 x 1
  // rectangle; with the form at (100, 80), the point (1, 50) reads screen pixel (101, 130).
  COLORREF ScreenColor(int x, int y) {
    const TPoint p{Form->GetLeft() + x, Form->GetTop() + y};
    return ColorRefFromPixel(Display.CaptureScreen({p.X, p.Y, p.X + 1, p.Y + 1}).GetPixel(0, 0));
  }
  // An ASSERT in a void helper returns only from this helper, so the calling test goes on after a
  // failed xdotool run, already marked as failed.
  void Pointer(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ASSERT_EQ(RunCommand(argv).ExitStatus, 0);
  }
  void PointAt(TPoint window) {
    Pointer({"mousemove", std::to_string(Form->GetLeft() + window.X), std::to_string(Form->GetTop() + window.Y)});
  }
  // Centre of the named frame object's bounds, in the window coordinates PointAt and ScreenColor
  // take, with integer division; bounds (260, 4)-(276, 20) give (268, 12).
  TPoint ButtonPoint(const char* name) {
    const TRect r = Frame->FrameObject()->FindObjectByName(name)->BoundsRect();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // Creates the output folder if needed and saves the form's screen rectangle as a PNG for a
  // person to inspect; nothing here compares it.
  void SaveScreen(const std::string& name) {
    const std::filesystem::path folder = KELVARO_TEST_OUTPUT;
    std::filesystem::create_directories(folder);
    SavePngFile(folder / (name + ".png"), Display.CaptureScreen({Form->GetLeft(), Form->GetTop(),
                                                                 Form->GetLeft() + Form->GetWidth(),
                                                                 Form->GetTop() + Form->GetHeight()}));
  }

  // Declared before System, which takes it in the constructor; members are built in declaration
  // order.
  TSdlDisplay Display;
  TWindowSystem System;
  std::unique_ptr<TScreen> ScreenObject;
  std::unique_ptr<TApplication> App;
  TForm* Form = nullptr;
  TLuSkinForm* Frame = nullptr;
};

TEST_F(FrameXvfbTest, TheNativeWindowTakesTheSkinsShape) {
  Dress("Bare");
  // Both colours are polled, because the window shape and its first paint arrive separately; (1,
  // 50) lies on the left border and (90, 10) in the caption.
  EXPECT_TRUE(Until([&] { return ScreenColor(1, 50) == BorderColor; })) << "border";
  EXPECT_TRUE(Until([&] { return ScreenColor(90, 10) == CaptionActive; })) << "caption";
  // The hole of the ring shows what lies behind the window: Xvfb's black root.
  EXPECT_EQ(ScreenColor(90, 50), RGB(0, 0, 0));
  SaveScreen("XvfbShaped");
}

TEST_F(FrameXvfbTest, CaptionButtonsAnswerTheRealPointer) {
  Dress("Form");
  const TPoint close = ButtonPoint("Close");
  const TPoint roll = ButtonPoint("RollUp");
  // The close button's active colour shows the frame has painted as active before any pointer
  // input starts.
  EXPECT_TRUE(Until([&] { return ScreenColor(close.X, close.Y) == CloseActive; }));

  PointAt(roll);
  EXPECT_TRUE(Until([&] { return ScreenColor(roll.X, roll.Y) == RollHot; })) << "hover";
  SaveScreen("XvfbRollHover");
  // Press and release are sent apart so the pressed look can be caught between them; the roll-up
  // happens only on the release.
  Pointer({"mousedown", "1"});
  EXPECT_TRUE(Until([&] { return ScreenColor(roll.X, roll.Y) == RollPressed; })) << "pressed";
  SaveScreen("XvfbRollPressed");
  Pointer({"mouseup", "1"});
  EXPECT_TRUE(Until([&] { return Frame->GetWindowState() == kwsRollup; })) << "rolled up";
  // Rolled up, the form keeps only its caption and a border.
  EXPECT_EQ(Form->GetHeight(), FrameCaption + FrameBorder);

  // Leaving the window clears the hover look without waiting for a timer tick.
  PointAt({700, 500});
  EXPECT_TRUE(Until([&] { return Frame->HoverObject() == nullptr; })) << "left";

  // Looked up only after the roll-up, so the bounds come from the frame as it is now laid out.
  const TPoint down = ButtonPoint("RollDown");
  PointAt(down);
  Pointer({"click", "1"});
  EXPECT_TRUE(Until([&] { return Frame->GetWindowState() == kwsNormal; })) << "rolled down";
  // Rolling down gives the form back the height of 200 set in the fixture's constructor.
  EXPECT_EQ(Form->GetHeight(), 200);

  PointAt(close);
  Pointer({"click", "1"});
  // Closing the main form ends the application.
  EXPECT_TRUE(Until([&] { return App->Terminated(); })) << "closed";
}
