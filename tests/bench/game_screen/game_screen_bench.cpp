// One reading cycle of the game screen (ReadSignature: capture of the whole
// window, anchor search, captions, cards, bet) for a 1280 x 1024 browser
// window on the in-memory desktop, beside the capture alone:
//   steady state: the practice table shown, its anchor known (51 x 51 box);
//   searching:    no game in the window, one search phase per cycle, all
//                 five anchor templates tried in vain (the worst cycles);
//   capture:      the window's pixels copied once.
#include <benchmark/benchmark.h>

#include "reading_cycle_scene.h"

namespace karvelo {
namespace {

using bench::ReadingCycleScene;

void ReadSignatureSteady(benchmark::State& state) {
  if (!ReadingCycleScene::Art()) return state.SkipWithError("practice art missing");
  ReadingCycleScene scene;
  if (!scene.FindTable()) return state.SkipWithError("the table was not found");
  for (auto _ : state) benchmark::DoNotOptimize(scene.screen.ReadSignature());
}

// Times only the cycles that search the phase given as the argument.
void ReadSignatureSearching(benchmark::State& state) {
  if (!ReadingCycleScene::Art()) return state.SkipWithError("practice art missing");
  ReadingCycleScene scene;
  scene.HideTable();
  const int phase = static_cast<int>(state.range(0));
  for (auto _ : state) state.SetIterationTime(scene.TimeSearchCycle(phase));
}

void CaptureWindow(benchmark::State& state) {
  if (!ReadingCycleScene::Art()) return state.SkipWithError("practice art missing");
  ReadingCycleScene scene;
  Bitmap shot;
  for (auto _ : state) {
    scene.CaptureWindow(shot);
    benchmark::DoNotOptimize(shot.pixels.data());
  }
}

BENCHMARK(ReadSignatureSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSignatureSearching)->DenseRange(1, 6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CaptureWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karvelo
