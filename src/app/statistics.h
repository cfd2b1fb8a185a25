#pragma once
#include <cstdint>
#include <string>

namespace karvelo {

class GameReader;
class ControllerView;

// Counts finished games from the screen-state signature and the token count
// the game shows, and writes the games, best and tokens panes.
class Statistics {
 public:
  struct Record {
    int32_t gamesPlayed = 0;
    int32_t bestResult = 0;
    int32_t tokenBalance = 0;  // may be negative
    int32_t lastTokens = 0;    // count at the previous game end, or the baseline
    bool gameArmed = true;     // a hand in progress was seen: the next betting phase ends a game
    bool firstGameSkip = true; // the next game end is not counted and gives no best result
  };

  Statistics(GameReader& game, ControllerView& view);

  // Called with each signature just read by the watch, an auto-play step or
  // Show Hint. Clears tokenBaselineReset once the baseline is re-read.
  void UpdateStatistics(const std::string& signature, bool& tokenBaselineReset);
  // Writes panes 2, 3 and 4 ("Games: %d", "Best: %d", "Tokens: %d").
  void ShowTotals();

  const Record& record() const { return record_; }

 private:
  void CountGameEnd();

  GameReader& game_;
  ControllerView& view_;
  Record record_;
};

}  // namespace karvelo
