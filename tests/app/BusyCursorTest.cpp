// The drum cursor while the program blocks: the display is offered the whole
// animation, so a display that runs it by itself keeps it moving.
#include "Form1Fixture.h"

#include "platform/forms/Screen.h"

TEST_F(Form1Test, AConversionOffersTheDrumAnimationToTheDisplay) {
  TForm1& form = Start();
  const size_t offeredBefore = Driver.Display().CursorAnimations().size();
  form.Memo1->SetText("\xCE\xD2");
  form.Button1Click(&form);
  const auto& offered = Driver.Display().CursorAnimations();
  ASSERT_EQ(offered.size(), offeredBefore + 1);
  const TAnimatedCursor& drum = *Screen->Cursors(crDrum);
  const size_t steps = drum.Sequence.empty() ? drum.Frames.size() : drum.Sequence.size();
  EXPECT_EQ(offered.back().Steps.size(), steps);
  EXPECT_GT(steps, 1u);
}
