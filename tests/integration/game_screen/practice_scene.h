#pragma once
// One browser window showing the practice table on a fresh in-memory desktop,
// and the game screen reading it.
#include <optional>
#include <string>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "practice/cpp/art.h"
#include "practice/cpp/fake_page.h"
#include "practice/cpp/table.h"
#include "screen/game_screen.h"

namespace karvelo::test {

inline const std::string kBettingSignature = "............." "XX.XX" "..";
inline const std::string kHoldSignature = "..............." "X" "....";
inline const std::string kNothing(20, '.');

inline const practice::Art& Art() {
  static const std::optional<practice::Art> art = practice::LoadArt();
  return art.value();
}

struct PracticeScene {
  explicit PracticeScene(std::string look = "a", uint32_t seed = 7, Point canvasAt = {50, 50},
                         WindowRect rect = {40, 30, 1240, 930})
      : table(Art(), std::move(look), seed), page(desktop, table, rect, canvasAt) {}

  // Reads until the game area is found: at most one cycle that drops a lost
  // window, then one full round of search phases.
  std::string Locate() {
    std::string signature;
    for (int cycle = 0; cycle < 7 && !screen.IsReady(); ++cycle) signature = screen.ReadSignature();
    return signature;
  }
  std::string Read() { return screen.ReadSignature(); }
  void Redraw() { page.Redraw(); }
  practice::Game& game() { return table.game(); }
  Bitmap& pixels() { return desktop.Window(page.window()).content; }

  FakeDesktop desktop;
  ManualClock clock;
  practice::Table table;
  practice::FakeTablePage page;
  GameScreen screen{desktop, clock};
};

}  // namespace karvelo::test
