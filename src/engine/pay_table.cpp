#include "engine/pay_table.h"

namespace karvelo {

PayTable JacksOrBetter(const PayRow& row, int coins) {
  PayTable table;  // nothing pays 0
  // The row runs from the royal flush down, the final hands from nothing up.
  for (int i = 0; i < kPayRowLength; ++i) table.perCoin[kFinalHandCount - 1 - i] = row[i];
  constexpr int kMaxCoins = 5;
  if (coins != kMaxCoins) table.perCoin[static_cast<int>(FinalHand::RoyalFlush)] = kRoyalPerCoinBelowMax;
  return table;
}

PayTable NineSixJacksOrBetter(int coins) { return JacksOrBetter(kNamedPayTables.front().row, coins); }

}  // namespace karvelo
