#pragma once
#include <cstdint>
#include <optional>

#include "engine/card.h"
#include "engine/pay_table.h"

namespace karvelo {

// The chosen row's pay table at the bet on the screen: the royal flush pays its bonus at
// five coins, and a bet that could not be read (0) counts as the maximum bet.
PayTable PayTableForBet(const PayRow& row, int32_t shownBet);
// The coins a shown bet stands for: 1 to 5, an unread bet (0) the maximum.
int CoinsOfBet(int32_t shownBet);

// The expert strategy's next step: the position of the leftmost card of the optimal hold
// that is not held yet, or kDrawNow (hold_strategy.h) when all of them are held. Held cards
// outside the optimal hold stay held, as with the rules. Nothing when the hand is not five
// distinct, fully read cards.
std::optional<int> NextOptimalHoldCard(const Hand& hand, const PayTable& pays);

}  // namespace karvelo
