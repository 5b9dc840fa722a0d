// Repainting a skinned button must cost little in every buffering mode: the
// face is a nine-slice picture, the caption a line of text. Targets (one
// core): a 75 x 25 button under 100 us per repaint and a 300 x 100 one under
// 300 us, whatever the mode; kspSharedBuffer allocates nothing per paint,
// kspDoubleBuffer one bitmap, kspNoBuffer draws straight onto the window.
#include "controls/SkinButton.h"
#include "skin/objects/BitmapObjects.h"

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"

#include <benchmark/benchmark.h>

namespace {

// A skin whose "Button" has a 12 x 12 face picture stretched with 4-pixel margins.
void FillSkin(TLuSkinSource& source) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetName("face");
  bitmap->SetSize(12, 12);
  bitmap->Clear(0xFF5080C0);
  bitmap->FillRect({4, 4, 8, 8}, 0xFFD0E0FF);
  source.Bitmaps().Add(std::move(bitmap));

  auto button = std::make_unique<TLuSkinObject>(nullptr);
  button->SetName("Button");
  auto* face = new TLuButtonObject(nullptr);
  face->SetName("Face");
  face->Bitmap()->SetName("face");
  face->Bitmap()->SetRight(12);
  face->Bitmap()->SetBottom(12);
  for (auto set : {&TLuSkinObject::SetMarginLeft, &TLuSkinObject::SetMarginTop, &TLuSkinObject::SetMarginRight,
                   &TLuSkinObject::SetMarginBottom})
    (face->*set)(4);
  button->Add(face);
  button->SetBitmaps(&source.Bitmaps());
  button->AfterLoad();
  source.Add(std::move(button));
}

void RepaintSkinnedButton(benchmark::State& state) {
  THeadlessDriver driver;
  TScreen screen(nullptr);
  auto app = std::make_unique<TApplication>(nullptr);
  TForm* form = app->CreateForm<TForm>();
  form->SetBounds(0, 0, 400, 200);
  form->Show();
  auto* manager = new TLuVestrel(form);
  FillSkin(*manager->Source());
  auto* button = new TLuSkinButton(form);
  button->SetParent(form);
  button->SetBounds(10, 10, int(state.range(1)), int(state.range(1)) / 3);
  button->SetCaption(u"Convert");
  button->SetPerformance(TLuPerformance(state.range(0)));
  button->SetVestrel(manager);
  driver.Process();
  for (auto _ : state) button->Repaint();
  state.SetLabel(state.range(0) == kspNoBuffer       ? "no buffer"
                 : state.range(0) == kspSharedBuffer ? "shared buffer"
                                                     : "double buffer");
  app.reset();
}
BENCHMARK(RepaintSkinnedButton)
    ->ArgsProduct({{kspNoBuffer, kspSharedBuffer, kspDoubleBuffer}, {75, 300}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
