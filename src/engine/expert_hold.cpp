#include "engine/expert_hold.h"

#include "engine/hold_analyzer.h"
#include "engine/hold_strategy.h"

namespace karvelo {

int CoinsOfBet(int32_t shownBet) {
  constexpr int32_t kMaxBet = 5;
  return shownBet >= 1 && shownBet < kMaxBet ? shownBet : kMaxBet;
}

PayTable PayTableForBet(const PayRow& row, int32_t shownBet) { return JacksOrBetter(row, CoinsOfBet(shownBet)); }

std::optional<int> NextOptimalHoldCard(const Hand& hand, const PayTable& pays) {
  const auto analysis = AnalyzeHolds(hand, pays);
  if (!analysis) return std::nullopt;
  for (int i = 0; i < kHandSize; ++i) {
    if ((analysis->best >> i & 1) && !hand[i].held) return i;
  }
  return kDrawNow;
}

}  // namespace karvelo
