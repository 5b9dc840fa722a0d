// A conversion through the main window on the headless display, end to end:
// Button1Click (lookups, Memo2, one row of panel, label and play image per
// reading) and the repaint that follows, for 1,000, 10,000 and 50,000
// characters; a wheel step of the side column full of rows; and the lookups
// alone, beside the peer library's per-character candidates on the same text
// (bench/peer, run with node). Targets: 10,000 characters (about 25,000 rows)
// in under 0.5 s with the process under 150 MB (counter "peak_MB"), and a
// wheel step repainted in under 16 ms. Needs the real dictionary in the
// build's program folder (scripts/setup-data) and the builder's node_modules.
#include "app/KelvaroSession.h"
#include "app/ProgramFolder.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/MessageBox.h"
#include "platform/media/RecordingAudioDevice.h"
#include "platform/text/Encoding.h"
#include "platform/text/GbkCharacters.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

// Everyday Cantonese and Mandarin prose with its punctuation, repeated to `characters`.
static std::string BenchmarkText(int characters) {
  const std::string paragraph = Utf8ToGbk(
      "我哋今日去咗海边行街，天气好好，佢话听日会落雨。香港人钟意饮茶食点心，"
      "朋友一齐倾偈，讲吓最近嘅新闻同埋工作上面嘅事情。学广东话要多听多讲，唔好怕错。");
  std::string text;
  while (text.size() < 2 * size_t(characters)) text += paragraph;
  return text.substr(0, 2 * size_t(characters));
}

static double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

// The main window on the real program folder, shown, in this process.
class TBenchWindow {
public:
  explicit TBenchWindow(int characters) {
    SetProgramFolder(KELVARO_PROGRAM_DIR);
    std::filesystem::current_path(KELVARO_PROGRAM_DIR);
    MessageBoxPresenter = [this](const std::string& text, const std::string&) { FError = text; };
    if (!FSession.CreateMainForm()) return;
    Form()->Show();
    Form()->Memo1->SetText(BenchmarkText(characters));
    FDriver.Process();
  }
  ~TBenchWindow() { MessageBoxPresenter = nullptr; }
  TForm1* Form() const { return FSession.Form(); }
  const std::string& Error() const { return FError; }
  void ConvertAndRepaint() {
    Form()->Button1Click(Form());
    FDriver.Process();
  }
  void WheelOverRows(int delta) {
    FDriver.Wheel(Form()->ScrollBox1->ClientToScreen({60, 100}), delta);
  }

private:
  THeadlessDriver FDriver;
  TRecordingAudioDevice FAudio;
  TKelvaroSession FSession{FAudio};
  std::string FError;
};

static void BM_ConvertAndRepaint(benchmark::State& state) {
  auto window = std::make_unique<TBenchWindow>(int(state.range(0)));
  if (!window->Error().empty()) return state.SkipWithError(window->Error().c_str());
  for (auto _ : state) window->ConvertAndRepaint();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["rows"] = double(window->Form()->RowPanels().size());
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ConvertAndRepaint)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One wheel step down and back up over the rows of a 10,000-character text,
// each handled and repainted: two steps per iteration.
static void BM_WheelOverRows(benchmark::State& state) {
  TBenchWindow window(10000);
  if (!window.Error().empty()) return state.SkipWithError(window.Error().c_str());
  window.ConvertAndRepaint();
  for (auto _ : state) {
    window.WheelOverRows(-120);
    window.WheelOverRows(120);
  }
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["rows"] = double(window.Form()->RowPanels().size());
}
BENCHMARK(BM_WheelOverRows)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The characters of the text one by one, as the conversion finds them.
static std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t at = 0; at < text.size(); at += GbkCharLength(text, at)) characters.push_back(text.substr(at, GbkCharLength(text, at)));
  return characters;
}

static void BM_LookUpAlone(benchmark::State& state) {
  TBenchWindow window(0);
  if (!window.Error().empty()) return state.SkipWithError(window.Error().c_str());
  TForm1& form = *window.Form();
  const TReadingIndex index(form.ADOConnection1->Connection());
  const std::vector<std::string> characters = Characters(BenchmarkText(int(state.range(0))));
  int64_t readings = 0;
  for (auto _ : state)
    for (const std::string& character : characters) readings += int64_t(index.Find(character).size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["readings"] = double(readings / int64_t(state.iterations()));
}
BENCHMARK(BM_LookUpAlone)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The peer's per-character candidates on the same text, timed inside node
// (its start-up left out): the fastest of a few passes per iteration.
static void BM_PeerCandidates(benchmark::State& state) {
  const auto text = std::filesystem::temp_directory_path() / "kelvaro-bench-text.txt";
  std::ofstream(text, std::ios::binary) << GbkToUtf8(BenchmarkText(int(state.range(0))));
  const std::string command = "node " KELVARO_BENCH_DIR "/peer/to-jyutping-candidates.js 5 < " + text.string();
  double readings = 0;
  for (auto _ : state) {
    std::unique_ptr<FILE, int (*)(FILE*)> peer(popen(command.c_str(), "r"), pclose);
    double nanoseconds = 0;
    if (!peer || std::fscanf(peer.get(), "%lf %lf", &nanoseconds, &readings) != 2)
      return state.SkipWithError("the peer script did not run (node and tools/dictionary/node_modules needed)");
    state.SetIterationTime(nanoseconds / 1e9);
  }
  std::filesystem::remove(text);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["readings"] = readings;
}
BENCHMARK(BM_PeerCandidates)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(3);

BENCHMARK_MAIN();
