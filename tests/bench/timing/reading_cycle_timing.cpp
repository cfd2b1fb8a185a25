// The game screen's reading cycle timed without Google Benchmark, under the
// names game_screen_bench uses: for each window size the steady state, each
// search phase (without the window's copy) and the whole window's capture alone.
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
  for (const karvelo::bench::ReadingWindow& window : karvelo::bench::kReadingWindows) {
    const std::string size = window.name;
    ReadingCycleScene steady(window);
    if (!steady.FindTable()) {
      std::cerr << "reading_cycle_timing: the table was not found in the " << size << " window\n";
      return 1;
    }
    report.AddTimed("ReadSignatureSteady/" + size, [&] { steady.screen.ReadSignature(); });

    ReadingCycleScene searching(window);
    searching.HideTable();
    for (int phase = 1; phase <= 6; ++phase) {
      report.Add("ReadSignatureSearching/" + size + "/" + std::to_string(phase),
                 [&] { return searching.TimeSearchCycle(phase); });
    }

    karvelo::Bitmap shot;
    report.AddTimed("CaptureWindow/" + size, [&] { steady.CaptureWindow(shot); });
  }
  report.Print(std::cout);
  return 0;
}
