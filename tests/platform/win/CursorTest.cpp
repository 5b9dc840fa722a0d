// Cursors: system cursors by id, registered and animated cursors stepping on
// their own clock, and the display being told each image.
#include "WinTestSupport.h"

namespace {

// A solid 4 by 4 frame with its hot spot at (1,1), so pixel (0,0) alone tells which frame is on
// show.
TIconImage Frame(TPixel color) {
  TIconImage image{TSurface(4, 4), {1, 1}};
  image.Pixels.Fill(image.Pixels.Bounds(), color);
  return image;
}

class Cursors : public TWinTest {};

TEST_F(Cursors, SystemCursorsAreDrawnAndKnownByTheirIds) {
  // For each listed id the handle equals the id and has exactly one frame; counting pixels whose
  // alpha byte is non-zero checks it is drawn (over 10) yet mostly transparent (under half its
  // area).
  for (UINT id : {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE,
                  IDC_SIZENS, IDC_SIZEALL, IDC_NO, IDC_HAND, IDC_APPSTARTING, IDC_HELP}) {
    const HCURSOR cursor = LoadCursor(id);
    ASSERT_EQ(cursor, HCURSOR(id));
    const TCursorFrames* frames = Driver.System().Cursors().Frames(cursor);
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->Frames.size(), 1u);
    const TSurface& pixels = frames->Frames[0].Pixels;
    int opaque = 0;
    for (int y = 0; y < pixels.Height(); ++y)
      for (int x = 0; x < pixels.Width(); ++x) opaque += (pixels.GetPixel(x, y) >> 24) != 0;
    EXPECT_GT(opaque, 10) << id;
    EXPECT_LT(opaque, pixels.Width() * pixels.Height() / 2) << id;  // mostly transparent
  }
  // An id outside the list loads as 0, and a system cursor refuses to be destroyed.
  EXPECT_EQ(LoadCursor(12345), 0u);
  EXPECT_FALSE(DestroyCursor(LoadCursor(IDC_ARROW)));
}

TEST_F(Cursors, SettingACursorShowsItsImage) {
  // SetCursor returns the cursor it replaces; the first one is kept so the test can put it back at
  // the end.
  const HCURSOR previous = SetCursor(LoadCursor(IDC_WAIT));
  EXPECT_EQ(SetCursor(LoadCursor(IDC_HAND)), LoadCursor(IDC_WAIT));
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_HAND));
  // The hand's pointing finger: a black outline filled white, the hot spot at its tip.
  const TIconImage& shown = Driver.Display().CursorImage();
  EXPECT_EQ(shown.HotSpot, (TPoint{6, 0}));
  ASSERT_GE(shown.Pixels.Width(), 10);
  ASSERT_GE(shown.Pixels.Height(), 7);
  std::vector<std::string> finger;
  for (int y = 0; y < 7; ++y) {
    std::string row;
    for (int x = 0; x < 10; ++x) {
      const TPixel p = shown.Pixels.GetPixel(x, y);
      // Each pixel becomes '.' if fully transparent, 'B' if opaque black, 'W' if opaque white and
      // '?' otherwise, giving a 10 by 7 picture of the fingertip.
      row += p >> 24 == 0 ? '.' : p == 0xFF000000 ? 'B' : p == 0xFFFFFFFF ? 'W' : '?';
    }
    finger.push_back(row);
  }
  EXPECT_EQ(finger, (std::vector<std::string>{".....BBBB.", ".....BWWB.", ".....BWWB.", ".....BWWB.", ".....BWWB.",
                                              ".....BWWB.", ".....BWWB."}));
  SetCursor(previous);
  EXPECT_EQ(GetCursor(), previous);
}

// Step times follow the step, not the frame: step 0 shows red for 100 ms, step 1 shows frame 2
// (blue) for 50 ms, step 2 shows frame 1 (green) for 200 ms, then the sequence wraps to red.
TEST_F(Cursors, AnAnimatedCursorStepsThroughItsSequence) {
  const TPixel red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;
  TCursorFrames frames;
  frames.Frames = {Frame(red), Frame(green), Frame(blue)};
  frames.StepMs = {100, 50, 200};
  frames.Sequence = {0, 2, 1};
  const HCURSOR cursor = CreateAnimatedCursor(frames);
  SetCursor(cursor);
  const auto shown = [&] { return Driver.Display().CursorImage().Pixels.GetPixel(0, 0); };
  EXPECT_EQ(shown(), red);
  Driver.AdvanceClock(100);
  EXPECT_EQ(shown(), blue);
  Driver.AdvanceClock(49);
  EXPECT_EQ(shown(), blue);
  Driver.AdvanceClock(1);
  EXPECT_EQ(shown(), green);
  Driver.AdvanceClock(200);
  EXPECT_EQ(shown(), red);
  // Destroying the cursor that is set leaves the arrow as the current cursor.
  EXPECT_TRUE(DestroyCursor(cursor));
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_ARROW));
}

// Three malformed inputs each throw invalid_argument: no frames at all, a sequence naming frame 3
// when only frame 0 exists, and a step of 0 ms.
TEST_F(Cursors, ABadCursorIsRefusedWithAClearError) {
  TCursorFrames none;
  EXPECT_THROW(CreateAnimatedCursor(none), std::invalid_argument);
  TCursorFrames wrongFrame;
  wrongFrame.Frames = {Frame(0xFF000000)};
  wrongFrame.Sequence = {0, 3};
  EXPECT_THROW(CreateAnimatedCursor(wrongFrame), std::invalid_argument);
  TCursorFrames instant;
  instant.Frames = {Frame(0xFF000000), Frame(0xFFFFFFFF)};
  instant.StepMs = {0};
  EXPECT_THROW(CreateAnimatedCursor(instant), std::invalid_argument);
}

}  // namespace
