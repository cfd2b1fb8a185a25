#include "app/game_probe.h"

#include <span>

#include "screen/game_screen.h"

namespace karvelo {
namespace {

// The reader searches one region of the window per cycle; these cover it all.
constexpr int kSearchPhases = 6;

}  // namespace

bool ShowsGame(Desktop& desktop, Clock& clock) {
  if (!desktop.Available()) return false;
  // Without browser rules the reader resets no page zoom.
  GameScreen reader(desktop, clock, std::span<const BrowserRule>{});
  for (int phase = 0; phase < kSearchPhases; ++phase) {
    if (reader.LocateGameArea()) return true;
    if (!reader.HasWindow()) return false;
  }
  return false;
}

}  // namespace karvelo
