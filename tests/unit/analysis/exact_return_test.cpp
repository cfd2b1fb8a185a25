#include "engine/strategy_holds.h"

#include <gtest/gtest.h>

namespace karvelo {
namespace {

constexpr int kLowestRank = 10;  // tens to aces: 15,504 deals, a quick stand-in for the full deck

HoldMask DrawFive(const HandCodes&, const HoldAnalysis&) { return 0; }

// Every deal of the sub-deck played one by one, without grouping by suits.
std::vector<double> DealByDealReturns(std::span<const HoldChooser> strategies, const PayTable& pays) {
  std::vector<double> paid(strategies.size());
  long deals = 0;
  ForEachDeal(kLowestRank, [&](const HandCodes& deal) {
    const HoldAnalysis analysis = AnalyzeHolds(deal, pays);
    for (size_t s = 0; s < strategies.size(); ++s) {
      paid[s] += analysis.byHold[strategies[s](deal, analysis)].ExpectedReturn();
    }
    ++deals;
  });
  for (double& p : paid) p /= static_cast<double>(deals);
  return paid;
}

TEST(ExactReturn, GroupedDealsGiveTheSameReturnAsEveryDealAndFrequenciesAddUpToOne) {
  const PayTable pays = NineSixJacksOrBetter();
  const std::vector<HoldChooser> strategies = {OptimalHold, DrawFive};
  const auto grouped = ComputeExactReturns(DealClasses(kLowestRank), strategies, pays);
  const auto direct = DealByDealReturns(strategies, pays);
  ASSERT_EQ(grouped.size(), 2u);
  for (size_t s = 0; s < strategies.size(); ++s) {
    EXPECT_NEAR(grouped[s].Return(pays), direct[s], 1e-12) << "strategy " << s;
  }
  EXPECT_GT(grouped[0].Return(pays), grouped[1].Return(pays));
  for (const StrategyReturn& result : grouped) {
    uint64_t total = 0;
    for (const uint64_t w : result.weight) total += w;
    EXPECT_EQ(total, result.denominator);
  }
}

TEST(ExactReturn, ProgressRisesToTheClassCount) {
  const auto classes = DealClasses(kLowestRank);
  const std::vector<HoldChooser> strategies = {DrawFive};
  std::vector<size_t> reported;
  ComputeExactReturns(classes, strategies, NineSixJacksOrBetter(), [&](size_t done, size_t total) {
    EXPECT_EQ(total, classes.size());
    reported.push_back(done);
  });
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_EQ(reported.back(), classes.size());
}

}  // namespace
}  // namespace karvelo
