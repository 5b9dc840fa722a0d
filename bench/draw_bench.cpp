// Throughput of the bitmap paths every paint and every skin change runs:
// one-to-one and scaled copies (plain, keyed, alpha), tiling, and the
// whole-bitmap hue shift against the plain per-pixel loop it replaces.
#include "draw/LuBitmap.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;

// A picture like a skin sheet: a few colour ramps, a key-colour background
// and some translucent pixels.
std::unique_ptr<TLuBitmap> MakeSkinLike(int width, int height) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetSize(width, height);
  const TKColor bases[] = {0xFF3366CC, 0xFFCC9933, 0xFF66AA44, 0xFF888888};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int band = (x / 64) % 5;
      TKColor c = ckTransparent;
      if (band < 4) c = RaisedColor(bases[band], uint8_t((y % 128) / 2));
      if ((x + y) % 97 == 0) c = (c & KColorRGBMask) | 0x80000000;
      bitmap->SetPixel(x, y, c);
    }
  return bitmap;
}

std::unique_ptr<TLuBitmap> MakeRandom(int width, int height) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetSize(width, height);
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap->SetPixel(x, y, TKColor(random()) | 0xFF000000);
  return bitmap;
}

std::unique_ptr<TLuBitmap> MakeScreen() {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetSize(ScreenWidth, ScreenHeight);
  bitmap->Clear(ckBlack);
  return bitmap;
}

void CountPixels(benchmark::State& state, int64_t pixelsPerIteration) {
  state.SetItemsProcessed(int64_t(state.iterations()) * pixelsPerIteration);
  state.SetBytesProcessed(int64_t(state.iterations()) * pixelsPerIteration * int64_t(sizeof(TKColor)));
}

void BM_Copy1to1(benchmark::State& state) {
  auto source = MakeSkinLike(ScreenWidth, ScreenHeight);
  auto target = MakeScreen();
  for (auto _ : state) {
    source->Draw(*target, 0, 0);
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t(ScreenWidth) * ScreenHeight);
}
BENCHMARK(BM_Copy1to1);

void BM_Memcpy1to1(benchmark::State& state) {
  auto source = MakeSkinLike(ScreenWidth, ScreenHeight);
  auto target = MakeScreen();
  for (auto _ : state) {
    std::memcpy(target->GetPixelPtr(0, 0), source->GetPixelPtr(0, 0), size_t(ScreenWidth) * ScreenHeight * 4);
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t(ScreenWidth) * ScreenHeight);
}
BENCHMARK(BM_Memcpy1to1);

// 1000x800 scaled up to the whole screen: 0 plain onto a bitmap, 1 keyed
// onto a canvas, 2 alpha-blended onto a bitmap.
void BM_ScaledCopy(benchmark::State& state) {
  auto source = MakeSkinLike(1000, 800);
  auto target = MakeScreen();
  const TRect dest{0, 0, ScreenWidth, ScreenHeight};
  const int variant = int(state.range(0));
  source->SetAlphaBlend(variant == 2);
  for (auto _ : state) {
    if (variant == 1)
      source->Draw(*target->DC(), dest, source->Bounds(), true);
    else
      source->Draw(*target, dest, source->Bounds());
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t(ScreenWidth) * ScreenHeight);
  state.SetLabel(variant == 0 ? "plain" : variant == 1 ? "keyed" : "alpha");
}
BENCHMARK(BM_ScaledCopy)->Arg(0)->Arg(1)->Arg(2);

// A tile of the given size laid over the whole screen, plain.
void BM_Tile(benchmark::State& state) {
  const int size = int(state.range(0));
  auto source = MakeSkinLike(64, 64);
  auto target = MakeScreen();
  for (auto _ : state) {
    source->DrawTile(*target, {0, 0, ScreenWidth, ScreenHeight}, {0, 0, size, size});
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t(ScreenWidth) * ScreenHeight);
}
BENCHMARK(BM_Tile)->Arg(4)->Arg(32);

// The whole-bitmap hue shift (0: skin-like colours, 1: every pixel a random colour).
void BM_ChangeBitmapHue(benchmark::State& state) {
  auto original = state.range(0) == 0 ? MakeSkinLike(ScreenWidth, ScreenHeight) : MakeRandom(ScreenWidth, ScreenHeight);
  TLuBitmap bitmap;
  bitmap.SetSize(ScreenWidth, ScreenHeight);
  for (auto _ : state) {
    state.PauseTiming();
    original->Draw(bitmap, 0, 0);
    state.ResumeTiming();
    bitmap.ChangeBitmapHue(40);
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t(ScreenWidth) * ScreenHeight);
  state.SetLabel(state.range(0) == 0 ? "skin-like" : "random");
}
BENCHMARK(BM_ChangeBitmapHue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same arithmetic without remembering colours: ChangeHue on every pixel.
void BM_PerPixelHueLoop(benchmark::State& state) {
  auto original = state.range(0) == 0 ? MakeSkinLike(ScreenWidth, ScreenHeight) : MakeRandom(ScreenWidth, ScreenHeight);
  TLuBitmap bitmap;
  bitmap.SetSize(ScreenWidth, ScreenHeight);
  for (auto _ : state) {
    state.PauseTiming();
    original->Draw(bitmap, 0, 0);
    state.ResumeTiming();
    TKColor* pixel = bitmap.GetPixelPtr(0, 0);
    for (TKColor* const end = pixel + size_t(ScreenWidth) * ScreenHeight; pixel != end; ++pixel)
      if (KColorAlpha(*pixel) != 0) *pixel = ChangeHue(*pixel, 40);
    benchmark::ClobberMemory();
  }
  CountPixels(state, int64_t(ScreenWidth) * ScreenHeight);
  state.SetLabel(state.range(0) == 0 ? "skin-like" : "random");
}
BENCHMARK(BM_PerPixelHueLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
