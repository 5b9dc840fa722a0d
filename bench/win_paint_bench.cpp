// Repainting a scrolling list of many row windows (the reading list holds one
// 28-pixel row per reading): every row and the list are invalidated and the
// whole paint cycle runs, in windows painted per second.
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/win/WinApi.h"

#include <benchmark/benchmark.h>

namespace {

LRESULT PaintRow(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m != WM_PAINT) return DefWindowProc(h, m, w, l);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(h, paint);
  dc->FillRect(paint.rcPaint, RGB(240, 240, 240));
  EndPaint(h, paint);
  return 0;
}

void BM_RepaintRows(benchmark::State& state) {
  THeadlessDriver driver;
  const int rows = int(state.range(0));
  HWND frame = CreateWindowEx(0, WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 600, 700}, 0, 0, nullptr);
  HWND list = CreateWindowEx(WS_EX_CLIENTEDGE, WS_CHILD | WS_VISIBLE | WS_VSCROLL, {10, 10, 170, 515}, frame, 0, nullptr);
  for (int i = 0; i < rows; ++i)
    CreateWindowEx(0, WS_CHILD | WS_VISIBLE, TRect::FromSize(0, i * 28, 150, 28), list, 0, PaintRow);
  driver.Process();
  for (auto _ : state) {
    RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    driver.Process();
  }
  state.SetItemsProcessed(state.iterations() * (rows + 2));
}
BENCHMARK(BM_RepaintRows)->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
