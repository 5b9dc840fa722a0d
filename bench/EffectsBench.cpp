// The effect composition loops on a 1280 x 800 window: translucency of the
// whole window, the shadow plus the frame's translucency, and one frame of a
// show transition (mask and composition), each against a 1:1 copy of the
// same area.
#include "draw/LuBitmap.h"
#include "frame/effects/AnimationFrame.h"
#include "frame/effects/Composition.h"
#include "frame/effects/EffectMasks.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int Width = 1280, Height = 800;

std::unique_ptr<TLuBitmap> MakeRandom(uint32_t seed) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetSize(Width, Height);
  std::mt19937 random(seed);
  for (TKColor& pixel : bitmap->Pixels()) pixel = TKColor(random()) | 0xFF000000;
  return bitmap;
}

void CountPixels(benchmark::State& state) {
  state.SetItemsProcessed(int64_t(state.iterations()) * Width * Height);
}

void BM_PlainCopy(benchmark::State& state) {
  auto source = MakeRandom(1);
  auto target = MakeRandom(2);
  for (auto _ : state) {
    source->Draw(*target, 0, 0);
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}
BENCHMARK(BM_PlainCopy);

void BM_Translucency(benchmark::State& state) {
  auto image = MakeRandom(1);
  auto capture = MakeRandom(2);
  for (auto _ : state) {
    ComposeTranslucent(*image, image->Bounds(), *capture, {0, 0}, 150);
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}
BENCHMARK(BM_Translucency);

// The window as the paint pipeline composes it: shadow, frame border and client translucent.
void BM_ShadowAndTranslucency(benchmark::State& state) {
  constexpr int shadow = 8;
  const TRect client{4, 30, Width - shadow - 4, Height - shadow - 4};
  auto image = MakeRandom(1);
  auto capture = MakeRandom(2);
  for (auto _ : state) {
    PaintShadow(*image, client, shadow, *capture);
    ComposeFrameTranslucency(*image, {Width - shadow, Height - shadow}, client, *capture, 150);
    ComposeTranslucent(*image, client, *capture, {0, 0}, 150);
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}
BENCHMARK(BM_ShadowAndTranslucency);

// One frame half way: the effect fills the mask, then the frame is composed.
void BM_TransitionFrame(benchmark::State& state) {
  const auto effect = TkeEffect(state.range(0));
  auto image = MakeRandom(1);
  auto background = MakeRandom(2);
  auto work = MakeRandom(3);
  TAnimationFrame frame(Width, Height, 1, 1, kdNone);
  for (auto _ : state) {
    EffectProcedure(effect)(frame.ClearedMask(), 50);
    frame.Compose(*work, *image, *background);
    benchmark::ClobberMemory();
  }
  CountPixels(state);
}
BENCHMARK(BM_TransitionFrame)->Arg(keFade)->Arg(keDiamondOut)->Arg(kePixel);

}  // namespace

BENCHMARK_MAIN();
