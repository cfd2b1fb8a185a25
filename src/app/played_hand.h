#pragma once
#include <cstdint>

#include "engine/card.h"
#include "engine/card_code.h"
#include "engine/hold_verdict.h"
#include "platform/clock.h"

namespace karvelo {

// One hand seen from its deal to its result.
struct PlayedHand {
  LocalDateTime time{};  // when the result was seen
  HandCodes dealt{};
  HoldMask held = 0;   // positions kept at the draw
  Hand final{};        // the cards shown with the result, as read
  int32_t bet = 0;     // coins bet, as read (0 when unread)
  int32_t win = 0;     // tokens the draw paid
  int32_t tokens = 0;  // token count after the hand
  bool autoPlayed = false;  // Karvelo made (some of) the clicks
};

// A played hand with the trainer's verdict on its hold.
struct SessionHand {
  PlayedHand hand;
  HoldVerdict verdict;
};

}  // namespace karvelo
