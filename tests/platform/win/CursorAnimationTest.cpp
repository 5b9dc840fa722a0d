// An animated cursor is offered whole to the display, which may run it by
// itself while the program is busy.
#include "WinTestSupport.h"

#include "platform/win/Cursors.h"

namespace {

class CursorAnimation : public TWinTest {};

TIconImage Frame(TPixel color) {
  TIconImage image{TSurface(2, 2), {0, 0}};
  image.Pixels.Fill(image.Pixels.Bounds(), color);
  return image;
}

TEST_F(CursorAnimation, AnAnimatedCursorIsOfferedToTheDisplayWholeInStepOrder) {
  TCursorFrames frames;
  frames.Frames = {Frame(0xFFFF0000), Frame(0xFF00FF00), Frame(0xFF0000FF)};
  frames.StepMs = {100, 50, 200};
  frames.Sequence = {0, 2, 1};
  SetCursor(CreateAnimatedCursor(frames));
  SetCursor(LoadCursor(IDC_HAND));
  const auto& offered = Driver.Display().CursorAnimations();
  ASSERT_EQ(offered.size(), 1u) << "a still cursor offers nothing";
  ASSERT_EQ(offered[0].Steps.size(), 3u);
  EXPECT_EQ(offered[0].Steps[1].Pixels.GetPixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(offered[0].Steps[2].Pixels.GetPixel(0, 0), 0xFF00FF00u);
  EXPECT_EQ(offered[0].StepMs, (std::vector<uint32_t>{100, 50, 200}));
}

}  // namespace
