// Copies between device contexts at screen size, in pixels per second, with
// a plain memcpy of the same pixels as the yardstick.
#include "platform/gfx/Blit.h"

#include <benchmark/benchmark.h>

#include <cstring>

// Alpha is forced opaque, and the low bits vary from pixel to pixel; at the far corner, 1919 * 7 +
// 1079 * 13 = 27,460, which is well below 2^24, so the sum never reaches the alpha byte.
static TSurface PatternSurface(int w, int h) {
  TSurface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, 0xFF000000 | TPixel(x * 7 + y * 13));
  return s;
}

static void BM_Memcpy1920x1080(benchmark::State& state) {
  const TSurface src = PatternSurface(1920, 1080);
  TSurface dst(1920, 1080);
  for (auto _ : state) {
    // This is the yardstick: a raw copy of the same 1920 x 1080 pixels, with no device context.
    std::memcpy(dst.Pixels(), src.Pixels(), size_t(1920) * 1080 * sizeof(TPixel));
    benchmark::ClobberMemory();
  }
  // Items are pixels, so results read as pixels per second and can be compared across these
  // benchmarks.
  state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_Memcpy1920x1080);

static void BM_BitBlt1920x1080(benchmark::State& state) {
  TSurface src = PatternSurface(1920, 1080), dst(1920, 1080);
  TDC from(src), to(dst);
  for (auto _ : state) {
    BitBlt(to, 0, 0, 1920, 1080, from, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_BitBlt1920x1080);

static void BM_StretchBlt1000x800To1920x1080(benchmark::State& state) {
  TSurface src = PatternSurface(1000, 800), dst(1920, 1080);
  TDC from(src), to(dst);
  for (auto _ : state) {
    // The source is scaled by 1.92 across (1000 to 1920) and 1.35 down (800 to 1080).
    StretchBlt(to, 0, 0, 1920, 1080, from, 0, 0, 1000, 800, SRCCOPY);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_StretchBlt1000x800To1920x1080);

static void BM_TransparentBlt1000x800To1920x1080(benchmark::State& state) {
  TSurface src = PatternSurface(1000, 800), dst(1920, 1080);
  TDC from(src), to(dst);
  for (auto _ : state) {
    TransparentBlt(to, 0, 0, 1920, 1080, from, 0, 0, 1000, 800, RGB(127, 0, 127));
    benchmark::ClobberMemory();
  }
  // The count uses destination pixels, not the 800,000 source pixels.
  state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_TransparentBlt1000x800To1920x1080);

BENCHMARK_MAIN();
