#include "engine/strategy_holds.h"

#include "engine/hold_chain.h"

namespace karvelo {

HoldMask HeldMask(const Hand& hand) {
  HoldMask mask = 0;
  for (size_t i = 0; i < hand.size() && i < kHandSize; ++i) {
    if (hand[i].held) mask |= static_cast<HoldMask>(1u << i);
  }
  return mask;
}

HoldMask OptimalHold(const HandCodes&, const HoldAnalysis& analysis) { return analysis.best; }

HoldChooser OptimalHoldFor(const PayTable& pays) {
  return [pays](const HandCodes&, const HoldAnalysis& analysis) { return BestHold(analysis, pays); };
}

HoldMask RuleStrategyHold(const HandCodes& deal, const HoldAnalysis&) {
  Hand hand;
  for (const CardCode code : deal) hand.push_back(CardOfCode(code));
  RunHoldChain(hand);
  return HeldMask(hand);
}

}  // namespace karvelo
