#pragma once
#include <string>

#include "app/played_hand.h"
#include "engine/hand_text.h"
#include "engine/pay_table.h"

namespace karvelo::test {

// A hand dealt as `dealt` (a hand line), kept `held`, at five coins on 9/6,
// ending with `tokens`, with the trainer's verdict.
inline SessionHand JudgedHand(const char* dealt, HoldMask held, int32_t tokens, bool autoPlayed = false) {
  std::string error;
  PlayedHand hand;
  hand.dealt = CodesOfHand(ParseHand(dealt, error).value()).value();
  hand.held = held;
  hand.bet = 5;
  hand.tokens = tokens;
  hand.autoPlayed = autoPlayed;
  return {hand, JudgeHold(hand.dealt, held, NineSixJacksOrBetter(5), 5)};
}

}  // namespace karvelo::test
