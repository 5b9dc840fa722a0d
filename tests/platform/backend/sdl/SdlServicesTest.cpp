// The backend's services besides windows: the clipboard, the clock, the
// screen, cursors, the composition cursor, and what happens with no display.
#include "SdlDisplayFixture.h"

#include "platform/backend/sdl/CompositionCursor.h"
#include "platform/backend/sdl/NoDisplayError.h"
#include "platform/backend/sdl/SdlCursorCache.h"

#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

// Sets an environment variable for the life of the object (unset when null).
class TScopedEnvironment {
public:
  // The old value is copied before the change so the destructor can restore it. FName is kept only
  // as a pointer, so the name must outlive the object; the string literals used here do.
  TScopedEnvironment(const char* name, const char* value) : FName(name) {
    if (const char* old = std::getenv(name)) FOld = old;
    // A null value unsets the variable instead of setting it.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // Puts back the earlier value if there was one; otherwise it leaves the variable unset.
  ~TScopedEnvironment() { FOld ? setenv(FName, FOld->c_str(), 1) : unsetenv(FName); }

private:
  const char* FName;
  std::optional<std::string> FOld;
};

// Only the bounds are set; every other field keeps its default.
TNativeWindowInfo WindowAt(const TRect& bounds) {
  TNativeWindowInfo info;
  info.Bounds = bounds;
  return info;
}

// A 16 x 16 solid square. The hot spot is not checked against the size, and one test uses {40,
// -2}.
TIconImage SolidCursor(TPixel color, TPoint hotSpot) {
  TIconImage image{TSurface(16, 16), hotSpot};
  image.Pixels.Fill(image.Pixels.Bounds(), color);
  return image;
}

}  // namespace

TEST(SdlNoDisplayTest, WithoutDisplaySaysSoInOneLineAndPrintsNothing) {
  // With both variables unset, neither an X server nor a Wayland compositor can be chosen.
  TScopedEnvironment noX("DISPLAY", nullptr), noWayland("WAYLAND_DISPLAY", nullptr);
  // Standard error is captured so the test can show that the failure is only thrown and not also
  // printed.
  testing::internal::CaptureStderr();
  try {
    TSdlDisplay display;
    ADD_FAILURE() << "a display opened without DISPLAY, through " << display.Name();
  } catch (const ENoDisplayError& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot open a display: no X server or Wayland compositor is available (DISPLAY is not set)");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(SdlNoDisplayTest, UnreachableServerIsNamed) {
  TScopedEnvironment badX("DISPLAY", ":987"), noWayland("WAYLAND_DISPLAY", nullptr);
  EXPECT_THROW(
      {
        try {
          TSdlDisplay display;
        } catch (const ENoDisplayError& e) {
          EXPECT_NE(std::string(e.what()).find("cannot connect to DISPLAY \":987\""), std::string::npos) << e.what();
          // Rethrowing lets EXPECT_THROW check the exception's type after its message has been
          // checked.
          throw;
        }
      },
      ENoDisplayError);
}

class SdlServicesTest : public TSdlDisplayFixture {};

TEST_F(SdlServicesTest, ScreenClockAndName) {
  EXPECT_EQ(Display.Name(), "sdl/x11");
  EXPECT_EQ(Display.ScreenSize(), (TSize{1024, 768})) << "the screen scripts/with-xvfb makes";
  // A wait with nothing to deliver lasts its timeout, and the display's clock
  // moves with the real one meanwhile.
  const auto realBefore = std::chrono::steady_clock::now();
  const uint64_t before = Display.TickCount();
  // Nothing is pending, so the pump should wait the full 30 ms.
  Display.PumpEvents(Sink, 30);
  const uint64_t ticks = Display.TickCount() - before;
  const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - realBefore);
  EXPECT_GE(ticks, 30u);
  // The tick count must lie between the timeout and the real elapsed time plus 1 ms of rounding;
  // 31 real milliseconds allow 30 to 32 ticks.
  EXPECT_LE(ticks, uint64_t(real.count()) + 1);
}

TEST_F(SdlServicesTest, HandlesAreCheckedAndUnknownOnesIgnored) {
  TSurface content(20, 20);
  ShowWindow(1, TRect::FromSize(10, 10, 20, 20), content);
  // Handle 1 is already in use, so creating it again is refused.
  EXPECT_THROW(Display.CreateNativeWindow(1, WindowAt(TRect::FromSize(0, 0, 5, 5))), std::invalid_argument);
  const TRegion shape(TRect{0, 0, 2, 2});
  // Zero, a handle never created in this test and the largest 32-bit value; every call below must
  // do nothing and throw nothing.
  for (HWND unknown : {HWND(0), HWND(2), HWND(0xFFFFFFFF)}) {
    Display.ShowNativeWindow(unknown, true);
    Display.SetNativeBounds(unknown, TRect::FromSize(0, 0, 5, 5));
    Display.SetNativeShape(unknown, &shape);
    Display.PresentNativeWindow(unknown, content, TRegion(content.Bounds()));
    Display.RaiseNativeWindow(unknown);
    Display.DestroyNativeWindow(unknown);
  }
  Display.DestroyNativeWindow(1);
  // A second destroy of the same handle must be harmless.
  Display.DestroyNativeWindow(1);
  Display.CreateNativeWindow(1, WindowAt(TRect{}));  // the handle is free again; no size is fine
}

TEST_F(SdlServicesTest, ClipboardKeepsChineseText) {
  const std::u16string text = u"粵語 jyut6 jyu5\n第二行";
  Display.SetClipboardText(text);
  EXPECT_EQ(Display.ClipboardText(), text);
  Display.SetClipboardText(u"");
  // An empty clipboard may come back as empty text or as no value; value_or treats both as empty.
  EXPECT_EQ(Display.ClipboardText().value_or(u""), u"");
}

TEST_F(SdlServicesTest, CursorPositionFollowsThePointer) {
  Xdotool({"mousemove", "321", "234"});
  // The pointer move reaches the display as an event, so the test pumps until the position is
  // seen.
  EXPECT_TRUE(PumpUntil([&] { return Display.CursorPos() == TPoint{321, 234}; }));
}

TEST_F(SdlServicesTest, CursorImagesAreMadeOnceAndReused) {
  TSurface content(40, 40);
  content.Fill(content.Bounds(), 0xFFFFFFFF);
  ShowWindow(9, TRect::FromSize(50, 50, 40, 40), content);
  TSdlCursorCache cursors;
  const TIconImage first = SolidCursor(0xFFFF0000, {3, 3}), second = SolidCursor(0xFF0000FF, {40, -2});
  // Ten selections that alternate between two images should build only two cursors.
  for (int frame = 0; frame < 10; ++frame) cursors.Select(frame % 2 ? second : first);
  EXPECT_EQ(cursors.Size(), 2u) << "an animation's frames are made once";
  cursors.Select(TIconImage{});  // the default arrow is the system's, not made
  // Entries are told apart by content and hot spot, not by object.
  cursors.Select(SolidCursor(0xFFFF0000, {3, 3}));  // equal content, another object
  EXPECT_EQ(cursors.Size(), 2u);
  cursors.Select(SolidCursor(0xFFFF0000, {4, 3}));  // the hot spot tells cursors apart too
  EXPECT_EQ(cursors.Size(), 3u);

  // CAPACITY + 5 distinct colours, each a new entry; the size stays at CAPACITY because older
  // entries are dropped.
  for (uint32_t i = 0; i < TSdlCursorCache::CAPACITY + 5; ++i) cursors.Select(SolidCursor(0xFF000000 | i, {0, 0}));
  EXPECT_EQ(cursors.Size(), TSdlCursorCache::CAPACITY) << "the oldest go once the cache is full";
}

TEST(CompositionCursorTest, CountsCodePointsAsUtf16Units) {
  struct TCase {
    std::u16string Text;
    int CodePoints;
    int Units;
  };
  // Each case turns a count of code points into a count of UTF-16 units: a character outside the
  // BMP takes 2 units, a count past the text's end stops at its length ("ab", 5 gives 2), a
  // negative count gives 0, and a lone high surrogate counts as 1 unit.
  const TCase cases[] = {
      {u"", 0, 0},           {u"abc", 2, 2},         {u"粵語", 1, 1},
      {u"𠀀x", 1, 2},        {u"𠀀x", 2, 3},         {u"ab", 5, 2},
      {u"ab", -1, 0},        {u"\xD800x", 1, 1},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CompositionCursorUnits(c.Text, c.CodePoints), c.Units) << c.CodePoints << " code points";
}
