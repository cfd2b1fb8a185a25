#include "engine/hold_chain.h"

#include <cstddef>

namespace karvelo {

HoldChain RunHoldChain(Hand& hand) {
  HoldChain chain;
  // Each step holds one more card, so a chain ends after at most one step per card.
  for (size_t step = 0; step <= hand.size(); ++step) {
    const HoldStep next = NextHoldStep(hand);
    chain.rule = next.rule;
    if (next.card == kDrawNow) break;
    hand[next.card].held = true;
    chain.clicks.push_back(next.card);
  }
  return chain;
}

}  // namespace karvelo
