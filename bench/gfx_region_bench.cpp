// Building a window shape from a bitmap's runs: thousands of one-row
// rectangles joined into one banded region, and a hit test on the result.
#include "platform/gfx/Region.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

// A disc of 1000 rows, each cut into `runs` pieces, as a run scan gives them.
static std::vector<TRect> DiscRuns(int runs) {
  std::vector<TRect> rects;
  for (int y = 0; y < 1000; ++y) {
    const int half = int(std::sqrt(500.0 * 500.0 - (y - 499.5) * (y - 499.5)));
    const int left = 500 - half, width = 2 * half;
    for (int i = 0; i < runs; ++i)
      rects.push_back({left + width * i / runs, y, left + width * (i + 1) / runs - 1, y + 1});
  }
  return rects;
}

static void BM_RegionFromRuns(benchmark::State& state) {
  const std::vector<TRect> rects = DiscRuns(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(TRegion::FromRects(rects));
  state.SetItemsProcessed(state.iterations() * int64_t(rects.size()));
}
BENCHMARK(BM_RegionFromRuns)->Arg(1)->Arg(8);

static void BM_RegionContains(benchmark::State& state) {
  const TRegion shape = TRegion::FromRects(DiscRuns(8));
  int y = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(shape.Contains({500, y}));
    y = (y + 37) % 1000;
  }
}
BENCHMARK(BM_RegionContains);

BENCHMARK_MAIN();
