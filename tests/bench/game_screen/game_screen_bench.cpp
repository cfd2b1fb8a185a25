// One reading cycle of the game screen (ReadSignature) for browser windows of
// 1280 x 1024, 2560 x 1440 and 3840 x 2160 on the in-memory desktop, beside
// the capture of the whole window alone:
//   steady state: the practice table shown, its anchor known: only the game's
//                 rectangle is captured, the anchor looked for in a 51 x 51 box;
//   searching:    no game in the window, one search phase per cycle, all
//                 five anchor templates tried in vain (the worst cycles),
//                 timed without the desktop's copy of the window;
//   capture:      the whole window's pixels copied once (what each
//                 searching cycle adds to its search).
// Names: ReadSignatureSteady/<size>, ReadSignatureSearching/<size>/<phase>,
// CaptureWindow/<size>.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "reading_cycle_scene.h"

namespace karvelo {
namespace {

using bench::ReadingCycleScene;
using bench::ReadingWindow;

void ReadSignatureSteady(benchmark::State& state, const ReadingWindow& window) {
  ReadingCycleScene scene(window);
  if (!scene.FindTable()) return state.SkipWithError("the table was not found");
  for (auto _ : state) benchmark::DoNotOptimize(scene.screen.ReadSignature());
}

// Times only the cycles that search the phase given.
void ReadSignatureSearching(benchmark::State& state, const ReadingWindow& window, int phase) {
  ReadingCycleScene scene(window);
  scene.HideTable();
  for (auto _ : state) state.SetIterationTime(scene.TimeSearchCycle(phase));
}

void CaptureWindow(benchmark::State& state, const ReadingWindow& window) {
  ReadingCycleScene scene(window);
  Bitmap shot;
  for (auto _ : state) {
    scene.CaptureWindow(shot);
    benchmark::DoNotOptimize(shot.pixels.data());
  }
}

void RegisterAll() {
  for (const ReadingWindow& window : bench::kReadingWindows) {
    const std::string size = window.name;
    benchmark::RegisterBenchmark(("ReadSignatureSteady/" + size).c_str(), ReadSignatureSteady, window)
        ->Unit(benchmark::kMillisecond);
    for (int phase = 1; phase <= 6; ++phase) {
      benchmark::RegisterBenchmark(("ReadSignatureSearching/" + size + "/" + std::to_string(phase)).c_str(),
                                   ReadSignatureSearching, window, phase)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("CaptureWindow/" + size).c_str(), CaptureWindow, window)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace
}  // namespace karvelo

int main(int argc, char** argv) {
  if (!karvelo::bench::ReadingCycleScene::Art()) {
    std::fputs("game_screen_bench: practice art missing\n", stderr);
    return 1;
  }
  karvelo::RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
