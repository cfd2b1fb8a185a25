// The game screen's reading cycle timed without Google Benchmark, under the
// names game_screen_bench uses: steady state, each search phase, the window
// capture alone.
#include <iostream>
#include <string>

#include "game_screen/reading_cycle_scene.h"
#include "timing_report.h"

int main() {
  using karvelo::bench::ReadingCycleScene;
  if (!ReadingCycleScene::Art()) {
    std::cerr << "reading_cycle_timing: practice art missing\n";
    return 1;
  }
  karvelo::bench::TimingReport report;

  ReadingCycleScene steady;
  if (!steady.FindTable()) {
    std::cerr << "reading_cycle_timing: the table was not found\n";
    return 1;
  }
  report.AddTimed("ReadSignatureSteady", [&] { steady.screen.ReadSignature(); });

  ReadingCycleScene searching;
  searching.HideTable();
  for (int phase = 1; phase <= 6; ++phase) {
    report.Add("ReadSignatureSearching/" + std::to_string(phase), [&] { return searching.TimeSearchCycle(phase); });
  }

  karvelo::Bitmap shot;
  report.AddTimed("CaptureWindow", [&] { steady.CaptureWindow(shot); });
  report.Print(std::cout);
  return 0;
}
