// Input made the way a user makes it: xdotool injects pointer and keyboard
// events into the X server, and the backend must report them with screen
// coordinates, virtual-key codes, modifier states and UTF-16 text.
#include "SdlDisplayFixture.h"

namespace {

constexpr HWND WINDOW = 5;
// Covers x 200 to 399 and y 150 to 249, so (399, 249) is the window's last pixel and (230, 190)
// lies inside it.
const TRect BOUNDS = TRect::FromSize(200, 150, 200, 100);

TSurface Plain(const TRect& bounds) {
  TSurface surface(bounds.Width(), bounds.Height());
  surface.Fill(surface.Bounds(), 0xFFC0C0C0);
  return surface;
}

}  // namespace

class SdlInputTest : public TSdlDisplayFixture {
protected:
  // Each test starts with window 5 active and the pointer over it at (230, 190); waiting for that
  // move keeps it out of the lines a test checks after clearing the sink.
  void SetUp() override {
    ShowWindow(WINDOW, BOUNDS, Plain(BOUNDS));
    ASSERT_TRUE(PumpUntilLine("activate 5 on")) << Sink.AllLines();
    Xdotool({"mousemove", "230", "190"});
    ASSERT_TRUE(PumpUntilLine("move 230,190")) << Sink.AllLines();
  }
};

TEST_F(SdlInputTest, ButtonsAndWheelComeInScreenCoordinates) {
  struct TCase {
    const char* Button;
    std::vector<std::string> Expected;
  };
  // In xdotool's numbering, buttons 1, 3 and 2 are left, right and middle, and 4 and 5 are one
  // wheel step up and down, reported as 120 and -120.
  const TCase cases[] = {
      {"1", {"button left down 230,190", "button left up 230,190"}},
      {"3", {"button right down 230,190", "button right up 230,190"}},
      {"2", {"button middle down 230,190", "button middle up 230,190"}},
      {"4", {"wheel 120 230,190"}},
      {"5", {"wheel -120 230,190"}},
  };
  for (const TCase& c : cases) {
    // Cleared for each case so a line left over from an earlier case cannot satisfy the wait.
    Sink.Clear();
    Xdotool({"click", c.Button});
    for (const std::string& line : c.Expected)
      EXPECT_TRUE(PumpUntilLine(line)) << "button " << c.Button << " gave:\n" << Sink.AllLines();
  }
}

TEST_F(SdlInputTest, MotionOutsideTheOriginCountsFromTheWindowsPlace) {
  Xdotool({"mousemove", "399", "249"});  // the window's last pixel
  EXPECT_TRUE(PumpUntilLine("move 399,249")) << Sink.AllLines();
  EXPECT_EQ(Display.CursorPos(), (TPoint{399, 249}));
}

TEST_F(SdlInputTest, KeysBecomeVirtualKeyCodesWithTheirModifiers) {
  struct TCase {
    const char* Keys;  // xdotool's names
    std::string Expected;
  };
  // Each press is expected with the modifiers held at that moment; a modifier key's own press
  // already counts itself, as "shift" gives "key 16 down shift".
  const TCase cases[] = {
      {"a", "key 65 down none"},         {"z", "key 90 down none"},
      {"7", "key 55 down none"},         {"F1", "key 112 down none"},
      {"F12", "key 123 down none"},      {"Left", "key 37 down none"},
      {"Up", "key 38 down none"},        {"Right", "key 39 down none"},
      {"Down", "key 40 down none"},      {"Home", "key 36 down none"},
      {"End", "key 35 down none"},       {"Prior", "key 33 down none"},
      {"Next", "key 34 down none"},      {"Insert", "key 45 down none"},
      {"Delete", "key 46 down none"},    {"BackSpace", "key 8 down none"},
      {"Tab", "key 9 down none"},        {"Return", "key 13 down none"},
      {"Escape", "key 27 down none"},    {"space", "key 32 down none"},
      {"KP_Add", "key 107 down none"},   {"KP_Subtract", "key 109 down none"},
      {"KP_Multiply", "key 106 down none"}, {"KP_Enter", "key 13 down none"},
      {"shift+Tab", "key 9 down shift"}, {"ctrl+b", "key 66 down ctrl"},
      {"alt+x", "key 88 down alt"},      {"ctrl+shift+End", "key 35 down shift+ctrl"},
      {"shift", "key 16 down shift"},    {"ctrl", "key 17 down ctrl"},
      {"alt", "key 18 down alt"},
  };
  for (const TCase& c : cases) {
    Sink.Clear();
    Xdotool({"key", c.Keys});
    EXPECT_TRUE(PumpUntilLine(c.Expected)) << c.Keys << " gave:\n" << Sink.AllLines();
  }
  // Releases come too, with the state after the release.
  Sink.Clear();
  Xdotool({"key", "F5"});
  EXPECT_TRUE(PumpUntilLine("key 116 up none")) << Sink.AllLines();
}

TEST_F(SdlInputTest, TypedTextArrivesAsUtf16OnlyWhileTextInputIsOn) {
  Xdotool({"type", "q"});
  // Waiting for the release of q means the whole key press has been pumped, so any text it
  // produced would already be recorded.
  EXPECT_TRUE(PumpUntilLine("key 81 up none"));
  EXPECT_TRUE(Sink.Matching("text").empty()) << "text before StartTextInput:\n" << Sink.AllLines();

  Display.StartTextInput(TRect::FromSize(210, 160, 2, 16));
  Sink.Clear();
  Xdotool({"type", "Hi!"});
  // One text line per typed character, in typing order.
  EXPECT_TRUE(PumpUntil([&] { return Sink.Matching("text").size() == 3; })) << Sink.AllLines();
  EXPECT_EQ(Sink.Matching("text"), (std::vector<std::string>{"text H", "text i", "text !"}));

  // xdotool types a character the keyboard lacks by lending it a key for a
  // moment, so the events must be read while it runs.
  Sink.Clear();
  // The 200 delay spaces the two characters apart in time, so each lent key has its events read
  // while xdotool is still running.
  TBackgroundProcess typing({"xdotool", "type", "--delay", "200", "粤é"});
  EXPECT_TRUE(PumpUntil([&] { return Sink.Matching("text").size() == 2; })) << Sink.AllLines();
  EXPECT_EQ(Sink.Matching("text"), (std::vector<std::string>{"text 粤", "text é"}));
  // Waits for xdotool to end by itself, so the destructor has no process left to stop.
  EXPECT_TRUE(PumpUntil([&] { return typing.HasEnded(); }));

  Display.StopTextInput();
  Sink.Clear();
  Xdotool({"type", "w"});
  EXPECT_TRUE(PumpUntilLine("key 87 up none"));
  EXPECT_TRUE(Sink.Matching("text").empty()) << Sink.AllLines();
}

TEST_F(SdlInputTest, InputForAnotherWindowNamesThatWindow) {
  const TRect second = TRect::FromSize(500, 150, 100, 100);
  ShowWindow(6, second, Plain(second));
  // Activating the second window must also report the first one as losing activation.
  EXPECT_TRUE(PumpUntilLine("activate 6 on")) << Sink.AllLines();
  EXPECT_TRUE(PumpUntilLine("activate 5 off")) << Sink.AllLines();
  // Move and click in one xdotool run, so the click lands at (510, 170) inside the second window.
  Xdotool({"mousemove", "510", "170", "click", "1"});
  EXPECT_TRUE(PumpUntilLine("button left down 510,170")) << Sink.AllLines();

  Display.DestroyNativeWindow(6);
  Sink.Clear();
  Xdotool({"mousemove", "520", "180"});
  Xdotool({"mousemove", "240", "200"});  // back over the first window: once this arrives, so has the move before
  ASSERT_TRUE(PumpUntilLine("move 240,200")) << Sink.AllLines();
  // The move to (520, 180) went over where window 6 was; after its destruction, nothing may be
  // reported for it.
  EXPECT_FALSE(Sink.Contains("move 520,180")) << "a move over a window that is gone was reported:\n" << Sink.AllLines();
  Display.ActivateNativeWindow(6);  // a stale handle is harmless
}
