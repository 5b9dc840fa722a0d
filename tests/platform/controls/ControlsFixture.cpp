/*
 * Builds what every control test starts from: a screen, an application, and a 420 x 320 form with
 * a green background, shown and processed on the headless driver. Shot processes pending work
 * before it captures, so ColorAt and CountColor read the latest paint, and a failing test saves
 * one at teardown.
 */
#include "ControlsFixture.h"

#include "TestOutput.h"

#include "platform/gfx/SystemColors.h"
#include "platform/text/Encoding.h"

TControlsTest::TControlsTest() {
  // The screen is made before the application, which the header's member order then tears down
  // first.
  ScreenObject = std::make_unique<TScreen>(nullptr);
  App = std::make_unique<TApplication>(nullptr);
  Form = App->CreateForm<TForm>();
  Form->SetBounds(20, 20, 420, 320);
  Form->SetColor(TColor(RGB(0, 128, 0)));
  Form->Show();
  Driver.Process();
}

TControlsTest::~TControlsTest() = default;

void TControlsTest::TearDown() {
  if (HasFailure()) SaveScreenshot();
}

void TControlsTest::SaveScreenshot() { SaveTestScreenshot(Shot()); }

TSurface TControlsTest::Shot() {
  Driver.Process();
  return Driver.Screenshot();
}

COLORREF TControlsTest::ColorAt(const TSurface& shot, const TControl& control, int x, int y) {
  TPoint p = At(control, x, y);
  return ColorRefFromPixel(shot.GetPixel(p.X, p.Y));
}

int TControlsTest::CountColor(const TSurface& shot, const TControl& control, COLORREF color) {
  int count = 0;
  for (int y = 0; y < control.ClientHeight(); ++y)
    for (int x = 0; x < control.ClientWidth(); ++x) count += ColorAt(shot, control, x, y) == color;
  return count;
}

COLORREF TControlsTest::Sys(int index) { return GetSysColor(index); }

std::string Gbk(std::string_view utf8) { return Utf8ToGbk(utf8); }
