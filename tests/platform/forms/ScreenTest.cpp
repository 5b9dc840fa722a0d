// The screen: its size, its forms in order and the cursor by id.
#include "FormsFixture.h"

#include "platform/win/WinApi.h"

namespace {

// One colour fills the 8 by 8 image, so its top-left pixel alone tells which frame is shown.
TIconImage SolidCursor(TPixel colour) {
  TIconImage image;
  image.Pixels = TSurface(8, 8);
  image.Pixels.Fill(image.Pixels.Bounds(), colour);
  return image;
}

// Two frames of 6 jiffies (100 ms) each.
std::shared_ptr<const TAnimatedCursor> DrumCursor() {
  auto cursor = std::make_shared<TAnimatedCursor>();
  cursor->Frames = {SolidCursor(0xFFFF0000), SolidCursor(0xFF0000FF)};
  cursor->Rates = {6, 6};
  // Frame 0 plays, then frame 1; the tests show it wraps back to frame 0 after the last.
  cursor->Sequence = {0, 1};
  return cursor;
}

// Reads the top-left pixel of the cursor image the headless display shows.
TPixel ShownCursorPixel(THeadlessDriver& driver) { return driver.Display().CursorImage().Pixels.GetPixel(0, 0); }

// Id under which the animated cursor is registered in these tests.
constexpr TCursor crDrum = 5;

}  // namespace

TEST_F(FormsTest, TheScreenKnowsItsSizeAndItsFormsInOrder) {
  // Forms(0) is the active form; activating another moves it to the front, and deleting a form
  // drops it from the list.
  EXPECT_EQ(Screen->Width(), 1280);
  EXPECT_EQ(Screen->Height(), 800);
  TForm* first = NewForm(TRect::FromSize(100, 100, 100, 100));
  TForm* second = NewForm(TRect::FromSize(300, 100, 100, 100));
  ASSERT_EQ(Screen->FormCount(), 2);
  EXPECT_EQ(Screen->Forms(0), second);  // the active one first
  EXPECT_EQ(Screen->ActiveForm(), second);
  SetActiveWindow(first->HandleIfAllocated());
  Process();
  EXPECT_EQ(Screen->Forms(0), first);
  EXPECT_EQ(Screen->ActiveForm(), first);
  delete first;
  EXPECT_EQ(Screen->FormCount(), 1);
}

TEST_F(FormsTest, RegisteredAnimatedCursorsStepTheirFrames) {
  Screen->SetCursors(crDrum, DrumCursor());
  Screen->SetCursor(crDrum);
  EXPECT_EQ(Screen->GetCursor(), crDrum);
  EXPECT_EQ(ShownCursorPixel(Driver), 0xFFFF0000u);
  // Each 100 ms advance moves one frame, and the second step wraps back to the first frame.
  Driver.AdvanceClock(100);
  EXPECT_EQ(ShownCursorPixel(Driver), 0xFF0000FFu);
  Driver.AdvanceClock(100);
  EXPECT_EQ(ShownCursorPixel(Driver), 0xFFFF0000u);
}

TEST_F(FormsTest, CursorIdsPickTheirCursors) {
  Screen->SetCursors(crDrum, DrumCursor());
  // Stock ids pick system cursors, and an id with nothing registered falls back to the arrow.
  struct TCase {
    TCursor Id;
    HCURSOR Shown;
  } cases[] = {
      {crHourGlass, LoadCursor(IDC_WAIT)},
      {crHandPoint, LoadCursor(IDC_HAND)},
      {7, LoadCursor(IDC_ARROW)},  // never registered
  };
  for (const TCase& c : cases) {
    Screen->SetCursor(c.Id);
    EXPECT_EQ(GetCursor(), c.Shown) << c.Id;
  }
  Screen->SetCursor(crDrum);
  EXPECT_EQ(ShownCursorPixel(Driver), 0xFFFF0000u) << "the registered cursor's first frame";
  // Registering nullptr empties the slot, after which the id shows the arrow like an unregistered
  // one.
  Screen->SetCursors(crDrum, nullptr);  // the file failed to load
  EXPECT_EQ(Screen->Cursors(crDrum), nullptr);
  Screen->SetCursor(crDrum);
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_ARROW));
}

TEST_F(FormsTest, UnderTheDefaultScreenCursorControlsShowTheirOwn) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 100));
  auto* graphic = AddProbe<TProbeGraphic>(form, TRect::FromSize(0, 0, 50, 50), clRed);
  // Under the screen cursor crDefault the control under the mouse shows its own; any other screen
  // cursor wins everywhere; setting crDefault back restores the hand without a move, and off the
  // graphic the arrow shows.
  graphic->SetCursor(crHandPoint);
  Driver.MoveMouse({110, 110});
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_HAND));
  Screen->SetCursor(crHourGlass);
  Driver.MoveMouse({120, 120});
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_WAIT));
  Screen->SetCursor(crDefault);
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_HAND));
  Driver.MoveMouse({250, 150});
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_ARROW));
}

TEST_F(FormsTest, ACursorWithoutFramesIsRefused) {
  // A cursor with no frames is refused with an exception and the slot stays empty.
  EXPECT_THROW(Screen->SetCursors(crDrum, std::make_shared<TAnimatedCursor>()), Exception);
  EXPECT_EQ(Screen->Cursors(crDrum), nullptr);
}
