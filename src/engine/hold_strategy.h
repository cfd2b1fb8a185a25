#pragma once
#include "engine/card.h"

namespace karvelo {

// The ordered hand patterns of the rule strategy; the first one the hand shows
// decides which cards to keep. The numbers are the rules' places in the order.
enum class HoldRule {
  IncompleteHand = 0,  // not exactly five cards: nothing is decided
  FourOfAKind = 1,
  FourToRoyalFlush = 2,
  ThreeOfAKindOrFullHouse = 3,
  Flush = 4,
  Straight = 5,
  FourToStraightFlush = 6,
  TwoPair = 7,
  HighPair = 8,
  ThreeToRoyalFlush = 9,
  FourToFlush = 10,
  LowPair = 11,
  FourToStraight = 12,
  ThreeToFlushWithTwoHighCards = 13,
  HighCards = 14,
};

// "four of a kind", "low pair", ...
const char* HoldRuleName(HoldRule rule);

// One step of a hold: the rule that decided and the position (in hand order)
// of the next card to hold, or kDrawNow when every card the rule keeps is held
// (or there is nothing to keep, or the hand is incomplete).
inline constexpr int kDrawNow = -1;

struct HoldStep {
  HoldRule rule = HoldRule::IncompleteHand;
  int card = kDrawNow;
};

// The rule strategy on a hand of five cards. It looks at all five cards
// whether held or not; the held flags only decide which card comes next, and a
// held card is never released. Sets of cards are held in hand order; sequences
// (straight, four to a straight or straight flush) in rising rank, skipping a
// rank of which some card is already held.
HoldStep NextHoldStep(const Hand& hand);

}  // namespace karvelo
