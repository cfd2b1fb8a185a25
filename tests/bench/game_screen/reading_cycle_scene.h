#pragma once
// The game screen's reading cycle (ReadSignature: capture of the whole window,
// anchor search, captions, cards, bet) for a 1280 x 1024 browser window on the
// in-memory desktop. Measured by game_screen_bench (Google Benchmark) and, in
// the Windows edition, by reading_cycle_timing.
#include <chrono>
#include <optional>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "practice/cpp/art.h"
#include "practice/cpp/fake_page.h"
#include "practice/cpp/table.h"
#include "screen/game_screen.h"

namespace karvelo::bench {

inline constexpr WindowRect kReadingWindow{0, 0, 1280, 1024};
inline constexpr Point kReadingCanvasAt{360, 300};

struct ReadingCycleScene {
  // Needs Art(): check it first.
  ReadingCycleScene() : table(*Art(), "a", 7), page(desktop, table, kReadingWindow, kReadingCanvasAt) {}

  static const std::optional<practice::Art>& Art() {
    static const std::optional<practice::Art> art = practice::LoadArt();
    return art;
  }

  // Runs cycles until the table's anchor is known (steady state); false when it is never found.
  bool FindTable() {
    for (int cycle = 0; cycle < 7 && !screen.IsReady(); ++cycle) screen.ReadSignature();
    return screen.IsReady();
  }

  // The page without the table: nothing to find, every cycle searches.
  void HideTable() {
    FakeWindow& window = desktop.Window(page.window());
    window.content = Bitmap(kReadingWindow.width(), kReadingWindow.height(), window.fill);
  }

  // Runs cycles until one searches `phase` (1 to 6); the seconds that one took.
  double TimeSearchCycle(int phase) {
    for (;;) {
      const auto start = std::chrono::steady_clock::now();
      screen.ReadSignature();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      if (screen.searchPhase() == phase) return took.count();
    }
  }

  // The window's pixels copied once, as every cycle starts.
  void CaptureWindow(Bitmap& shot) {
    desktop.CaptureScreen(kReadingWindow.left, kReadingWindow.top, kReadingWindow.right - 1,
                          kReadingWindow.bottom - 1, shot);
  }

  FakeDesktop desktop;
  ManualClock clock;
  practice::Table table;
  practice::FakeTablePage page;
  GameScreen screen{desktop, clock};
};

}  // namespace karvelo::bench
