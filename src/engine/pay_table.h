#pragma once
#include <cstdint>

#include "engine/final_hand.h"

namespace karvelo {

// Coins paid per coin bet for each final hand.
struct PayTable {
  PerFinalHand<int32_t> perCoin{};

  int32_t Pay(FinalHand hand) const { return perCoin[static_cast<int>(hand)]; }
};

// 9/6 Jacks or Better: the royal flush pays 800 per coin with five coins bet, 250 otherwise.
PayTable NineSixJacksOrBetter(int coins = 5);

}  // namespace karvelo
