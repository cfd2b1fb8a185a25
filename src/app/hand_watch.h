#pragma once
#include <optional>
#include <string>

#include "app/played_hand.h"

namespace karvelo {

// Follows the game's readings and tells when a hand has ended: a deal seen in
// the hold phase, then the betting phase with the result. The hold is what
// the table shows: a dealt card still in its place after the draw was kept
// (a replaced card never comes back), and the HELD marks of the last reading
// before the draw decide where the result could not be read.
class HandWatch {
 public:
  struct Reading {
    std::string signature;
    Hand cards;          // the five cards with their HELD marks
    int32_t bet = 0;     // the bet shown
    int32_t tokens = 0;  // the token count shown
    bool autoPlayOn = false;
  };

  // The hand that this reading ended, if it ended one. `now` stamps it.
  std::optional<PlayedHand> Observe(const Reading& reading, const LocalDateTime& now);
  // A hand dealt while auto-play was off is in play: its draw ends it.
  bool AwaitsDrawByHand() const { return hand_ && !hand_->autoPlayed; }

 private:
  struct InProgress {
    HandCodes dealt{};
    HoldMask marked = 0;
    int32_t bet = 0;
    int32_t tokensAfterBet = 0;
    bool autoPlayed = false;
  };
  std::optional<InProgress> hand_;
};

}  // namespace karvelo
