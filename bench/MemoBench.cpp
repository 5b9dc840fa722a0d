// Typing into a memo holding 10,000 characters must stay instant. Target (one
// core, warm glyph cache): one keystroke - the edit, laying out again what it
// touched and painting the visible rows of a 561 x 329 memo - in under 1 ms,
// whether the text is many short lines or one long paragraph.
#include "platform/controls/MemoCharWidths.h"
#include "platform/controls/MemoEditor.h"
#include "platform/controls/MemoPainter.h"
#include "platform/text/Encoding.h"

#include <benchmark/benchmark.h>

namespace {

HFONT BenchFont() {
  static bool loaded = (LoadFontAliases(KELVARO_SOURCE_DIR "/data/fonts.conf"), true);
  (void)loaded;
  TLogFont logFont;
  logFont.FaceName = "幼圆";
  logFont.Height = -15;
  return CreateFontIndirect(logFont);
}

// 10,000 characters of mixed Chinese and Latin text, broken every `lineLength` characters.
std::string LongText(int lineLength) {
  const std::u16string pattern = u"係呢度输入！而家啱啱写咗呢个东东, Kelvaro 1.0 ";
  std::u16string text;
  for (int i = 0; i < 10000; ++i) {
    text += pattern[size_t(i) % pattern.size()];
    if ((i + 1) % lineLength == 0) text += u"\r\n";
  }
  return Utf16ToGbk(text);
}

void TypeIntoLongMemo(benchmark::State& state) {
  TMemoCharWidths widths;
  widths.SetFont(BenchFont());
  TMemoEditor editor;
  editor.Layout().SetMetrics(widths.Metrics());
  editor.Layout().SetWrapWidth(553);
  editor.SetText(LongText(int(state.range(0))));
  editor.Select(editor.TextLength() / 2, editor.TextLength() / 2);

  TSurface surface(557, 325);
  TDC dc(surface);
  dc.SelectFont(widths.Font());
  TMemoView view;
  view.TextArea = {0, 0, 557, 325};
  view.LeftMargin = 2;
  view.LineHeight = widths.LineHeight();
  const std::string typed = Utf8ToGbk("粤");
  auto keystroke = [&](bool typing) {
    if (typing) editor.ReplaceSelection(typed, TMemoEditKind::Typing);
    else editor.DeleteBackward();
    view.TopRow = std::max(0, editor.CaretRow() - view.VisibleRows() / 2);
    dc.FillRect(view.TextArea, RGB(255, 255, 255));
    TMemoPainter painter(dc, editor, widths, view);
    painter.ShowSelection(RGB(0, 0, 128), RGB(255, 255, 255));
    painter.Paint();
    benchmark::DoNotOptimize(editor.Layout().RowCount());
  };
  for (auto _ : state) {
    keystroke(true);
    keystroke(false);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(TypeIntoLongMemo)->Arg(60)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
