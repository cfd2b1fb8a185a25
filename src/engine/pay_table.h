#pragma once
#include <cstdint>

#include "engine/final_hand.h"
#include "engine/pay_rows.h"

namespace karvelo {

// Coins paid per coin bet for each final hand.
struct PayTable {
  PerFinalHand<int32_t> perCoin{};

  int32_t Pay(FinalHand hand) const { return perCoin[static_cast<int>(hand)]; }
};

// A Jacks or Better row at a bet of `coins`: the royal flush pays the row's figure
// with five coins bet and kRoyalPerCoinBelowMax with fewer.
PayTable JacksOrBetter(const PayRow& row, int coins = 5);

// 9/6 Jacks or Better.
PayTable NineSixJacksOrBetter(int coins = 5);

}  // namespace karvelo
