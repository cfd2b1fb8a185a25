// The exact return over all 2,598,960 deals: seconds, so labelled slow rather than unit.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/strategy_holds.h"
#include "settings/pay_table_choice.h"

namespace karvelo {
namespace {

std::vector<DealClass> EveryDealAlone() {
  std::vector<DealClass> deals;
  deals.reserve(2598960);
  ForEachDeal(2, [&](const HandCodes& deal) { deals.push_back({deal, 1}); });
  return deals;
}

// Every table in one pass over the deals: the analysis counts final hands, which do not
// depend on the pays, and each chooser picks the best hold under its own table.
TEST(FullReturn, OptimalPlayReturnsThePublishedFigureOfEveryTable) {
  const struct {
    int32_t table;
    double published;
  } tables[] = {{0, 0.995439}, {1, 0.984498}, {2, 0.983927}, {3, 0.972984}, {4, 0.961472}, {5, 0.949961}};
  std::vector<HoldChooser> strategies = {RuleStrategyHold};
  for (const auto& t : tables) strategies.push_back(OptimalHoldFor(JacksOrBetter(NamedPayRow(t.table))));
  const auto results = ComputeExactReturns(DealClasses(), strategies, NineSixJacksOrBetter());
  for (size_t i = 0; i < std::size(tables); ++i) {
    const PayTable pays = JacksOrBetter(NamedPayRow(tables[i].table));
    const std::string name(PayTableShortName(tables[i].table));
    EXPECT_NEAR(results[i + 1].Return(pays), tables[i].published, 0.5e-6) << name;
    EXPECT_LT(results[0].Return(pays), results[i + 1].Return(pays)) << "the rules on " << name;
  }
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
