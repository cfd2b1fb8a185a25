#pragma once
// The game screen's reading cycle (ReadSignature: capture of the window or,
// once the game is found, of its rectangle; anchor search, captions, cards,
// bet) for browser windows of three sizes on the in-memory desktop. Measured
// by game_screen_bench (Google Benchmark) and, in the Windows edition, by
// reading_cycle_timing.
#include <chrono>
#include <optional>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "practice/cpp/art.h"
#include "practice/cpp/fake_page.h"
#include "practice/cpp/table.h"
#include "screen/game_screen.h"

namespace karvelo::bench {

// The in-memory desktop, counting the time its screen copies take: in the
// real program the display server makes that copy (see capture_bench), so a
// search is timed without it.
class CaptureTimedDesktop final : public FakeDesktop {
 public:
  using FakeDesktop::FakeDesktop;
  bool CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) override {
    const auto start = std::chrono::steady_clock::now();
    const bool copied = FakeDesktop::CaptureScreen(left, top, right, bottom, out);
    captureSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return copied;
  }
  double captureSeconds = 0;  // all copies so far
};

// A browser window filling a screen of its size, the table somewhere inside.
struct ReadingWindow {
  const char* name;
  WindowRect rect;
  Point canvasAt;
};

inline constexpr ReadingWindow kReadingWindows[] = {
    {"1280x1024", {0, 0, 1280, 1024}, {360, 300}},
    {"2560x1440", {0, 0, 2560, 1440}, {1500, 700}},
    {"3840x2160", {0, 0, 3840, 2160}, {2700, 1400}},
};

struct ReadingCycleScene {
  // Needs Art(): check it first.
  explicit ReadingCycleScene(const ReadingWindow& window = kReadingWindows[0])
      : rect(window.rect),
        desktop(Size{window.rect.width(), window.rect.height()}),
        table(*Art(), "a", 7),
        page(desktop, table, window.rect, window.canvasAt) {}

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
    window.content = Bitmap(rect.width(), rect.height(), window.fill);
  }

  // Runs cycles until one searches `phase` (1 to 6); the seconds that one
  // took without the desktop's copy of the window (timed by CaptureWindow).
  double TimeSearchCycle(int phase) {
    for (;;) {
      const double copiedBefore = desktop.captureSeconds;
      const auto start = std::chrono::steady_clock::now();
      screen.ReadSignature();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      if (screen.searchPhase() == phase) return took.count() - (desktop.captureSeconds - copiedBefore);
    }
  }

  // The whole window's pixels copied once, as every searching cycle starts.
  void CaptureWindow(Bitmap& shot) { desktop.CaptureScreen(rect.left, rect.top, rect.right - 1, rect.bottom - 1, shot); }

  WindowRect rect;
  CaptureTimedDesktop desktop;
  ManualClock clock;
  practice::Table table;
  practice::FakeTablePage page;
  GameScreen screen{desktop, clock};
};

}  // namespace karvelo::bench
