#include "screen_report.h"

#include <string>

#include "engine/game_inputs.h"
#include "engine/hand_text.h"
#include "engine/hands.h"
#include "screen/game_screen.h"

namespace karvelo {

namespace {

// Enough cycles for one lost window plus the six search phases.
constexpr int kMaxCycles = 7;

}  // namespace

int ReportScreenReading(Desktop& desktop, Clock& clock, std::ostream& out) {
  GameScreen screen(desktop, clock);
  std::string signature;
  for (int cycle = 0; cycle < kMaxCycles && !screen.IsReady(); ++cycle) signature = screen.ReadSignature();

  if (!screen.HasWindow()) {
    out << "window: none found\n";
    return 1;
  }
  WindowRect rect;
  desktop.GetWindowRect(screen.gameWindow(), rect);
  out << "window: \"" << desktop.Title(screen.gameWindow()) << "\" class \"" << desktop.ClassName(screen.gameWindow())
      << "\" at " << rect.left << "," << rect.top << " size " << rect.width() << "x" << rect.height() << "\n";
  if (!screen.IsReady()) {
    out << "anchor: not found\n";
    return 1;
  }
  out << "anchor: " << screen.anchorX() << "," << screen.anchorY() << " (search phase " << screen.searchPhase()
      << (screen.anchorInLeftThird() ? ", left third" : "") << ")\n";
  out << "signature: " << signature << "\n";
  out << "cards:";
  for (const card& c : liveHand) out << " " << (c.rank && c.suit ? CardText(c) : std::string("??")) << (c.held ? "*" : "");
  out << "\n";
  out << "bet: " << shownBet << "\n";
  out << "tokens: " << screen.ReadTokens() << "\n";
  return 0;
}

}  // namespace karvelo
