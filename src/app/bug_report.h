#pragma once
#include <cstdint>
#include <string>

#include "settings/settings.h"

namespace karvelo {

class Desktop;
class GameScreen;

// What the screen reader holds right now, as text for a bug report.
struct ScreenReading {
  std::string gameWindow;  // title and class of the chosen window; empty when none
  std::string anchor;      // "x,y" in window pixels; empty while the game area is not located
  std::string cards;       // the five cards of the last reading, held ones marked '*'
  int32_t bet = 0;         // the bet per line shown, 0 when unread
};

// The reader's state, without reading the screen again.
ScreenReading CurrentReading(const GameScreen& screen, Desktop& desktop);

struct BugReport {
  std::string program;  // name and version
  std::string source;   // where the report was asked for ("hlpmenu")
  Settings settings;
  ScreenReading reading;
};

// What the report shows instead of a screen-sharing restore token.
inline constexpr const char* kWithheldToken = "(withheld)";

// The report as a small INI file: section "REPORT" (program, source),
// section "READING", then the settings exactly as the settings file holds
// them, but for the screen-sharing token.
std::string BugReportText(const BugReport& report);

}  // namespace karvelo
