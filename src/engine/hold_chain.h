#pragma once
#include <vector>

#include "engine/card.h"
#include "engine/hold_strategy.h"

namespace karvelo {

// A whole hold as the host game sees it: the strategy is asked for its next
// card, that card is marked held, and so on until it answers "draw".
struct HoldChain {
  HoldRule rule = HoldRule::IncompleteHand;
  std::vector<int> clicks;  // hand positions, in click order
};

// Plays the chain on hand, setting the held flag of every clicked card.
HoldChain RunHoldChain(Hand& hand);

}  // namespace karvelo
