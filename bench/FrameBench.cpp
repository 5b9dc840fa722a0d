// Repainting the non-client area of a skinned 1280 x 800 window from its skin
// objects happens on every activation, hover change and resize step, so it
// must stay well inside a frame. Target (one core): under 1 ms in every
// buffering mode; only the frame strips reach the window.
#include "TestFrameSkin.h"

#include "controls/ControlHook.h"
#include "controls/SharedBuffer.h"
#include "frame/SkinForm.h"

#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void PaintWholeFrame(benchmark::State& state) {
  THeadlessDriver driver({1400, 900});
  auto screen = std::make_unique<TScreen>(nullptr);
  auto app = std::make_unique<TApplication>(nullptr);
  TForm* form = app->CreateForm<TForm>();
  form->SetBounds(0, 0, 1280, 800);
  auto* frame = new TLuSkinForm(form);
  frame->SetVestrel(MakeFrameSkinManager(form));
  frame->SetPerformance(TLuFormPerformance(state.range(0)));
  form->Show();
  driver.Process();
  for (auto _ : state) frame->UpdateNonClientArea();
  state.SetLabel(std::string(EnumTypeInfo(TLuFormPerformance(state.range(0))).NameOf(state.range(0))));
  app.reset();
  FreeHookList();
  FreeSharedBuffer();
}

}  // namespace

BENCHMARK(PaintWholeFrame)->DenseRange(ksfpNoBuffer, ksfpDoubleBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
