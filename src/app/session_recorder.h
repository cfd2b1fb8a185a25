#pragma once
#include <string>
#include <vector>

#include "app/hand_watch.h"
#include "app/trainer.h"

namespace karvelo {

class Clock;
class ControllerView;
class GameReader;
class SessionLog;
struct Settings;

// The trainer and the session log: after every reading of the game it looks
// whether a hand ended; each ended hand is judged against the best hold,
// logged, and kept for the report. Hands the player held by hand (auto-play
// off) count in the trainer's totals, and the display panel shows the verdict.
class SessionRecorder {
 public:
  // The pay table is the one the settings choose. `log` may be null: no session log.
  SessionRecorder(GameReader& game, Clock& clock, ControllerView& view, const Settings& settings,
                  SessionLog* log);

  // Called with each signature just read, and whether auto-play is on.
  void OnReading(const std::string& signature, bool autoPlayOn);
  // The trainer waits for the draw of a hand the player holds by hand.
  bool AwaitsDrawByHand() const { return watch_.AwaitsDrawByHand(); }

  const std::vector<SessionHand>& hands() const { return hands_; }
  const TrainerTotals& totals() const { return totals_; }

 private:
  void Record(const PlayedHand& hand);

  GameReader& game_;
  Clock& clock_;
  ControllerView& view_;
  const Settings& settings_;
  SessionLog* log_;
  HandWatch watch_;
  std::vector<SessionHand> hands_;
  TrainerTotals totals_;
};

}  // namespace karvelo
