/*
 * Builds the shared frame test: a 300 x 200 form at (40, 30) with its own screen and application.
 * Reads go through the headless driver after it processes pending messages, so they see the latest
 * paint. On teardown the application is released before the hook list and shared buffer, and a
 * failed test saves a screenshot named after its suite and test.
 */
#include "FrameFixture.h"

#include "controls/ControlHook.h"
#include "controls/SharedBuffer.h"

#include "platform/gfx/Color.h"
#include "platform/image/PngFile.h"

TFrameTest::TFrameTest() {
  ScreenObject = std::make_unique<TScreen>(nullptr);
  App = std::make_unique<TApplication>(nullptr);
  Form = App->CreateForm<TForm>();
  Form->SetBounds(40, 30, 300, 200);
  Form->SetColor(TColor(FormColor));
  Form->SetCaption("Frame");
}

TFrameTest::~TFrameTest() {
  App.reset();
  FreeHookList();
  FreeSharedBuffer();
}

void TFrameTest::TearDown() {
  // A passing test leaves nothing; a failing one writes <suite>.<test>.png.
  if (!HasFailure()) return;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  Driver.SaveScreenshot(FrameOutputFolder() / (std::string(test->test_suite_name()) + "." + test->name() + ".png"));
}

COLORREF TFrameTest::ColorAt(int x, int y) {
  Driver.Process();
  const TPoint p = At(x, y);
  return ColorRefFromPixel(Driver.Screenshot().GetPixel(p.X, p.Y));
}

TSurface TFrameTest::SaveWindow(const std::string& name) {
  Driver.Process();
  const TSurface shot = Driver.Screenshot();
  // The window's rectangle is copied out of the whole screen shot, so the frame outside the client
  // area is saved too.
  TSurface window(Form->GetWidth(), Form->GetHeight());
  for (int y = 0; y < window.Height(); ++y)
    for (int x = 0; x < window.Width(); ++x) window.Row(y)[x] = shot.GetPixel(Form->GetLeft() + x, Form->GetTop() + y);
  SavePngFile(FrameOutputFolder() / (name + ".png"), window);
  return window;
}

std::filesystem::path FrameOutputFolder() {
  std::filesystem::path folder = KELVARO_TEST_OUTPUT;
  std::filesystem::create_directories(folder);
  return folder;
}
