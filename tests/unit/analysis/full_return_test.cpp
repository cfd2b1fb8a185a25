// The exact return over all 2,598,960 deals: seconds, so labelled slow rather than unit.
#include <gtest/gtest.h>

#include "engine/strategy_holds.h"

namespace karvelo {
namespace {

std::vector<DealClass> EveryDealAlone() {
  std::vector<DealClass> deals;
  deals.reserve(2598960);
  ForEachDeal(2, [&](const HandCodes& deal) { deals.push_back({deal, 1}); });
  return deals;
}

TEST(FullReturn, OptimalPlayReturnsThePublishedFigure) {
  const PayTable pays = NineSixJacksOrBetter();
  const std::vector<HoldChooser> strategies = {OptimalHold};
  const auto result = ComputeExactReturns(DealClasses(), strategies, pays);
  EXPECT_NEAR(result[0].Return(pays), 0.995439, 0.5e-6);
}

// Grouping deals by suit relabelling assumes that a strategy keeps the same cards in every
// deal of a group; playing every deal on its own checks that for both strategies.
TEST(FullReturn, GroupedDealsPlayLikeEveryDealOnItsOwn) {
  const PayTable pays = NineSixJacksOrBetter();
  const std::vector<HoldChooser> strategies = {RuleStrategyHold, OptimalHold};
  const auto grouped = ComputeExactReturns(DealClasses(), strategies, pays);
  const auto alone = ComputeExactReturns(EveryDealAlone(), strategies, pays);
  for (size_t s = 0; s < strategies.size(); ++s) {
    EXPECT_EQ(grouped[s].weight, alone[s].weight) << "strategy " << s;
    EXPECT_EQ(grouped[s].denominator, alone[s].denominator);
  }
  EXPECT_LT(grouped[0].Return(pays), grouped[1].Return(pays));
}

}  // namespace
}  // namespace karvelo
