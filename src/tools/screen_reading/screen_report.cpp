#include "screen_report.h"

#include <sstream>
#include <string>

#include "cards_report.h"
#include "engine/game_inputs.h"
#include "engine/hands.h"
#include "one_window_desktop.h"
#include "screen/game_screen.h"

namespace karvelo {

namespace {

// Enough cycles for one lost window plus the six search phases.
constexpr int kMaxCycles = 7;

std::string Describe(Desktop& desktop, WindowId w) {
  WindowRect rect;
  desktop.GetWindowRect(w, rect);
  std::ostringstream text;
  text << "\"" << desktop.Title(w) << "\" class \"" << desktop.ClassName(w) << "\" at " << rect.left << ","
       << rect.top << " size " << rect.width() << "x" << rect.height();
  return text.str();
}

std::string Why(CandidateCheck check) {
  switch (check) {
    case CandidateCheck::Candidate: return "a candidate";
    case CandidateCheck::Hidden: return "not shown";
    case CandidateCheck::Minimized: return "minimised";
    case CandidateCheck::Untitled: return "no title";
    case CandidateCheck::SkippedClass: return "its class is on the list of non-browser windows";
    case CandidateCheck::SkippedTitle: return "its title names the store";
    case CandidateCheck::SpecialWindow: return "not an application window (dock, desktop, menu...)";
    case CandidateCheck::NoRectangle: return "no rectangle";
    case CandidateCheck::TooSmall: return "smaller than 451 x 401";
  }
  return "";
}

// The reader on the desktop's frontmost candidate, as the program runs it,
// until the game area is found or one full round of search phases has passed.
// Prints what it read; false when it found no game.
bool ReportGame(Desktop& desktop, Clock& clock, std::ostream& out) {
  GameScreen screen(desktop, clock);
  std::string signature;
  for (int cycle = 0; cycle < kMaxCycles && !screen.IsReady(); ++cycle) signature = screen.ReadSignature();
  if (!screen.IsReady()) return false;

  out << "window: " << Describe(desktop, screen.gameWindow()) << "\n";
  out << "anchor: " << screen.anchorX() << "," << screen.anchorY() << " (search phase " << screen.searchPhase()
      << (screen.anchorInLeftThird() ? ", left third" : "") << ")\n";
  out << "signature: " << signature << "\n";
  out << CardsReport(liveHand);
  out << "bet: " << shownBet << "\n";
  out << "tokens: " << screen.ReadTokens() << "\n";
  return true;
}

}  // namespace

int ReportScreenReading(Desktop& desktop, Clock& clock, std::ostream& out) {
  WindowDiscovery discovery(desktop, clock);
  for (WindowId w : desktop.TopLevelWindows()) {
    const CandidateCheck check = discovery.CheckCandidate(w);
    if (check != CandidateCheck::Candidate) {
      out << "rejected: " << Describe(desktop, w) << ": " << Why(check) << "\n";
      continue;
    }
    OneWindowDesktop alone(desktop, w);
    std::ostringstream reading;
    if (ReportGame(alone, clock, reading)) {
      out << "chosen: the frontmost window that shows the game\n" << reading.str();
      return 0;
    }
    out << "rejected: " << Describe(desktop, w) << ": no game in it (anchor: not found)\n";
  }
  out << "window: none shows the game\n";
  return 1;
}

}  // namespace karvelo
