// Repainting a full skinned memo: the platform paints the text, the memo
// re-renders its client area off-screen and copies it in one step, and the
// toolkit bar over the native one repaints in its buffering mode. Target
// (one core): a 300 x 200 memo full of text, bar included, under 2 ms per
// repaint in every mode, so that typing stays smooth.
#include "controls/SkinMemo.h"
#include "controls/SkinScrollBar.h"
#include "skin/objects/BitmapObjects.h"

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A 6 x 6 picture stretched with 2-pixel margins for every piece.
TLuButtonObject* Piece(const std::string& name) {
  auto* piece = new TLuButtonObject(nullptr);
  piece->SetName(name);
  piece->Bitmap()->SetName("piece");
  piece->Bitmap()->SetRight(6);
  piece->Bitmap()->SetBottom(6);
  for (auto set : {&TLuSkinObject::SetMarginLeft, &TLuSkinObject::SetMarginTop, &TLuSkinObject::SetMarginRight,
                   &TLuSkinObject::SetMarginBottom})
    (piece->*set)(2);
  piece->SetWidth(17);
  piece->SetHeight(17);
  return piece;
}

// "Edit" with a "Frame", "ScrollBar" with a frame, buttons and a slider.
void FillSkin(TLuSkinSource& source) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetName("piece");
  bitmap->SetSize(6, 6);
  bitmap->Clear(0xFF5080C0);
  bitmap->FillRect({2, 2, 4, 4}, 0xFFD0E0FF);
  source.Bitmaps().Add(std::move(bitmap));
  auto edit = std::make_unique<TLuSkinObject>(nullptr);
  edit->SetName("Edit");
  edit->SetColor(TColor(0xFFFFFF));
  edit->Add(Piece("Frame"));
  edit->SetBitmaps(&source.Bitmaps());
  edit->AfterLoad();
  source.Add(std::move(edit));
  auto bar = std::make_unique<TLuSkinObject>(nullptr);
  bar->SetName("ScrollBar");
  for (const char* name : {"VertFrame", "TopButton", "BottomButton", "VertSlider"}) bar->Add(Piece(name));
  bar->SetBitmaps(&source.Bitmaps());
  bar->AfterLoad();
  source.Add(std::move(bar));
}

void RepaintFullSkinnedMemo(benchmark::State& state) {
  THeadlessDriver driver;
  TScreen screen(nullptr);
  auto app = std::make_unique<TApplication>(nullptr);
  TForm* form = app->CreateForm<TForm>();
  form->SetBounds(0, 0, 400, 300);
  form->Show();
  auto* manager = new TLuVestrel(form);
  FillSkin(*manager->Source());
  auto* memo = new TLuSkinMemo(form);
  memo->SetParent(form);
  memo->SetBounds(10, 10, 300, 200);
  memo->SetScrollBars(ssVertical);
  memo->SetVestrel(manager);
  for (int i = 0; i < 40; ++i) memo->Lines().Add("\xD7\xAA\xBB\xBB convert line " + std::to_string(i));
  TLuCustomScrollBar& bar = memo->ScrollBarPair().VertHolder()->Bar();
  bar.SetPerformance(TLuPerformance(state.range(0)));
  driver.Process();
  for (auto _ : state) {
    memo->Repaint();
    bar.Repaint();
  }
  state.SetLabel(state.range(0) == kspNoBuffer       ? "no buffer"
                 : state.range(0) == kspSharedBuffer ? "shared buffer"
                                                     : "double buffer");
  app.reset();
}
BENCHMARK(RepaintFullSkinnedMemo)
    ->Arg(kspNoBuffer)
    ->Arg(kspSharedBuffer)
    ->Arg(kspDoubleBuffer)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
