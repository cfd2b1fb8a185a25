#include "app/bug_report.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// A private scratch file, removed when it goes.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "karvelo-report-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return;
    close(fd);
    path_ = pattern;
  }
  ~ScratchFile() {
    if (!path_.empty()) std::filesystem::remove(path_);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& path() const { return path_; }
  std::string Text() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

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
  const ScratchFile file;
  if (file.path().empty()) return {};
  const CConfig ini(file.path());
  ini.WriteString("REPORT", "Program:", report.program);
  ini.WriteString("REPORT", "Source:", report.source);
  ini.WriteString("READING", "GameWindow:", report.reading.gameWindow);
  ini.WriteString("READING", "Anchor:", report.reading.anchor);
  ini.WriteString("READING", "Cards:", report.reading.cards);
  ini.WriteInt("READING", "Bet:", report.reading.bet);
  SaveSettings(report.settings, ini);
  return file.Text();
}

}  // namespace karvelo
