// One reading cycle of the game screen (ReadSignature: capture of the whole
// window, anchor search, captions, cards, bet) for a 1280 x 1024 browser
// window on the in-memory desktop, beside the capture alone:
//   steady state: the practice table shown, its anchor known (51 x 51 box);
//   searching:    no game in the window, one search phase per cycle, all
//                 five anchor templates tried in vain (the worst cycles);
//   capture:      the window's pixels copied once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "practice/cpp/art.h"
#include "practice/cpp/fake_page.h"
#include "practice/cpp/table.h"
#include "screen/game_screen.h"

namespace karvelo {
namespace {

constexpr WindowRect kWindow{0, 0, 1280, 1024};
constexpr Point kCanvasAt{360, 300};

struct Bench {
  Bench() : table(*Art(), "a", 7), page(desktop, table, kWindow, kCanvasAt) {}

  static const std::optional<practice::Art>& Art() {
    static const std::optional<practice::Art> art = practice::LoadArt();
    return art;
  }
  // The page without the table: nothing to find.
  void HideTable() {
    FakeWindow& window = desktop.Window(page.window());
    window.content = Bitmap(kWindow.width(), kWindow.height(), window.fill);
  }

  FakeDesktop desktop;
  ManualClock clock;
  practice::Table table;
  practice::FakeTablePage page;
  GameScreen screen{desktop, clock};
};

void ReadSignatureSteady(benchmark::State& state) {
  if (!Bench::Art()) return state.SkipWithError("practice art missing");
  Bench bench;
  for (int cycle = 0; cycle < 7 && !bench.screen.IsReady(); ++cycle) bench.screen.ReadSignature();
  if (!bench.screen.IsReady()) return state.SkipWithError("the table was not found");
  for (auto _ : state) benchmark::DoNotOptimize(bench.screen.ReadSignature());
}

// Times only the cycles that search the phase given as the argument.
void ReadSignatureSearching(benchmark::State& state) {
  if (!Bench::Art()) return state.SkipWithError("practice art missing");
  Bench bench;
  bench.HideTable();
  const int phase = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (;;) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(bench.screen.ReadSignature());
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      if (bench.screen.searchPhase() == phase) {
        state.SetIterationTime(took.count());
        break;
      }
    }
  }
}

void CaptureWindow(benchmark::State& state) {
  if (!Bench::Art()) return state.SkipWithError("practice art missing");
  Bench bench;
  Bitmap shot;
  for (auto _ : state) {
    bench.desktop.CaptureScreen(kWindow.left, kWindow.top, kWindow.right - 1, kWindow.bottom - 1, shot);
    benchmark::DoNotOptimize(shot.pixels.data());
  }
}

BENCHMARK(ReadSignatureSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSignatureSearching)->DenseRange(1, 6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CaptureWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karvelo
