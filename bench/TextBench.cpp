// Text on the paint path. Targets (warm glyph cache, one core): a caption line
// draws in under 50 us, a memo-sized wrapped paragraph lays out in under
// 200 us, and 4 KB of GBK converts in under 50 us.
#include "platform/gfx/DC.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/TextFormat.h"
#include "platform/text/Encoding.h"

#include <benchmark/benchmark.h>

namespace {

HFONT BenchFont(const char* face) {
  static bool loaded = (LoadFontAliases(KELVARO_SOURCE_DIR "/data/fonts.conf"), true);
  (void)loaded;
  TLogFont logFont;
  logFont.FaceName = face;
  logFont.Height = -15;
  return CreateFontIndirect(logFont);
}

const std::u16string CAPTION = u"Kelvaro 粤语拼音 - 转换(Ctrl+Enter) &Play all";

void DrawCaptionLine(benchmark::State& state) {
  TSurface surface(400, 30);
  TDC dc(surface);
  dc.SelectFont(BenchFont("MS Sans Serif"));
  dc.SetBkMode(TRANSPARENT);
  for (auto _ : state) {
    TRect r{0, 0, 400, 30};
    benchmark::DoNotOptimize(dc.DrawText(CAPTION, r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS));
  }
}
BENCHMARK(DrawCaptionLine);

void MeasureWrappedParagraph(benchmark::State& state) {
  std::u16string paragraph;
  for (int i = 0; i < 20; ++i) paragraph += u"你nei5 好hou2 ";
  TSurface surface(1, 1);
  TDC dc(surface);
  dc.SelectFont(BenchFont("幼圆"));
  for (auto _ : state) {
    TRect r{0, 0, 545, 0};
    benchmark::DoNotOptimize(dc.DrawText(paragraph, r, DT_WORDBREAK | DT_CALCRECT));
  }
}
BENCHMARK(MeasureWrappedParagraph);

void ConvertGbk(benchmark::State& state) {
  std::string gbk;
  while (gbk.size() < 4096) gbk += "\xC4\xE3\xBA\xC3 abc ";
  for (auto _ : state) benchmark::DoNotOptimize(GbkToUtf16(gbk));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(gbk.size()));
}
BENCHMARK(ConvertGbk);

}  // namespace

BENCHMARK_MAIN();
