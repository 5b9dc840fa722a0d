// Converting texts of 1,000 and 10,000 Chinese characters through Button1Click on the
// headless display (lookups, Memo2, one row of panel, label and play image per
// reading), in characters per second; beside it the dictionary lookups of the
// same text alone, as the conversion makes them. Target: a page of 1,000
// characters converts well within a second, so 10,000 within a few seconds.
// Needs the real dictionary in the build's program folder (scripts/setup-data).
#include "app/KelvaroSession.h"
#include "app/ProgramFolder.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/MessageBox.h"
#include "platform/media/RecordingAudioDevice.h"
#include "platform/text/Encoding.h"

#include <benchmark/benchmark.h>

#include <filesystem>

// Everyday Cantonese and Mandarin prose with its punctuation, repeated to `characters`.
static std::string BenchmarkText(int characters) {
  const std::string paragraph = Utf8ToGbk(
      "我哋今日去咗海边行街，天气好好，佢话听日会落雨。香港人钟意饮茶食点心，"
      "朋友一齐倾偈，讲吓最近嘅新闻同埋工作上面嘅事情。学广东话要多听多讲，唔好怕错。");
  std::string text;
  while (text.size() < 2 * size_t(characters)) text += paragraph;
  return text.substr(0, 2 * size_t(characters));
}

// The main window on the real program folder, in this process.
class TBenchWindow {
public:
  explicit TBenchWindow(int characters) {
    SetProgramFolder(KELVARO_PROGRAM_DIR);
    std::filesystem::current_path(KELVARO_PROGRAM_DIR);
    MessageBoxPresenter = [this](const std::string& text, const std::string&) { FError = text; };
    if (FSession.CreateMainForm()) Form()->Memo1->SetText(BenchmarkText(characters));
  }
  ~TBenchWindow() { MessageBoxPresenter = nullptr; }
  TForm1* Form() const { return FSession.Form(); }
  const std::string& Error() const { return FError; }

private:
  THeadlessDriver FDriver;
  TRecordingAudioDevice FAudio;
  TKelvaroSession FSession{FAudio};
  std::string FError;
};

static void BM_Convert(benchmark::State& state) {
  TBenchWindow window(int(state.range(0)));
  if (!window.Error().empty()) return state.SkipWithError(window.Error().c_str());
  TForm1& form = *window.Form();
  for (auto _ : state) form.Button1Click(&form);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["rows"] = double(form.RowPanels().size());
}
BENCHMARK(BM_Convert)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_LookUpAlone(benchmark::State& state) {
  TBenchWindow window(0);
  if (!window.Error().empty()) return state.SkipWithError(window.Error().c_str());
  TADOQuery& query = *window.Form()->ADOQuery;
  const std::string text = BenchmarkText(int(state.range(0)));
  int64_t readings = 0;
  for (auto _ : state) {
    for (size_t at = 0; at < text.size(); at += 2) {
      query.Close();
      query.SQL().SetText("SELECT * FROM cantonesePhonetic WHERE Charactor = ?");
      query.SetParameter(0, std::string_view(text).substr(at, 2));
      query.Open();
      for (int i = 0; i < query.RecordCount(); ++i, query.Next())
        benchmark::DoNotOptimize(query.FieldByName("cantonesePhonetic"));
      readings += query.RecordCount();
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["readings"] = double(readings / int64_t(state.iterations()));
}
BENCHMARK(BM_LookUpAlone)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
