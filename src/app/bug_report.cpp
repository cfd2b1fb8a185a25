#include "app/bug_report.h"

#include <vector>

#include "engine/game_inputs.h"
#include "engine/hand_text.h"
#include "engine/hands.h"
#include "platform/desktop.h"
#include "screen/game_screen.h"
#include "settings/settings_store.h"

namespace karvelo {
namespace {

std::string HandText(const Hand& hand) {
  std::string text;
  for (const card& c : hand) {
    if (!text.empty()) text += ' ';
    text += CardText(c);
    if (c.held) text += '*';
  }
  return text;
}

}  // namespace

ScreenReading CurrentReading(const GameScreen& screen, Desktop& desktop) {
  ScreenReading reading;
  if (const WindowId window = screen.gameWindow(); window != 0) {
    reading.gameWindow = desktop.Title(window) + " (" + desktop.ClassName(window) + ")";
  }
  if (screen.IsReady()) reading.anchor = std::to_string(screen.anchorX()) + "," + std::to_string(screen.anchorY());
  reading.cards = HandText(liveHand);
  reading.bet = shownBet;
  return reading;
}

std::string BugReportText(const BugReport& report) {
  std::vector<IniValue> values{{"REPORT", "Program:", report.program},
                               {"REPORT", "Source:", report.source},
                               {"READING", "GameWindow:", report.reading.gameWindow},
                               {"READING", "Anchor:", report.reading.anchor},
                               {"READING", "Cards:", report.reading.cards},
                               {"READING", "Bet:", std::to_string(report.reading.bet)}};
  // The token lets anyone holding it share the user's screen without asking:
  // the report says only whether there is one.
  Settings reported = report.settings;
  if (!reported.ScreenCastToken.empty()) reported.ScreenCastToken = kWithheldToken;
  const std::vector<IniValue> settingsValues = SettingsValues(reported);
  values.insert(values.end(), settingsValues.begin(), settingsValues.end());
  return IniAssignAll("", values);
}

}  // namespace karvelo
