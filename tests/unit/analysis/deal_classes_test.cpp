#include "engine/deal_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace karvelo {
namespace {

uint64_t DealsIn(const std::vector<DealClass>& classes) {
  uint64_t deals = 0;
  for (const DealClass& c : classes) deals += c.deals;
  return deals;
}

TEST(DealClasses, FullDeckHasTheKnownNumberOfClasses) {
  const auto classes = DealClasses();
  EXPECT_EQ(classes.size(), 134459u);
  EXPECT_EQ(DealsIn(classes), 2598960u);
}

// Relabel the suits of each representative in all 24 ways: the distinct deals so made must
// number what the class claims, and the classes together must cover the sub-deck once.
TEST(DealClasses, ClassesPartitionTheDealsOfASubDeck) {
  const auto classes = DealClasses(11);  // jacks to aces: 16 cards
  std::set<HandCodes> covered;
  for (const DealClass& c : classes) {
    std::set<HandCodes> orbit;
    std::array<int, 4> suitOf = {0, 1, 2, 3};
    do {
      HandCodes relabelled;
      std::transform(c.codes.begin(), c.codes.end(), relabelled.begin(),
                     [&](CardCode code) { return RankIndex(code) * 4 + suitOf[SuitIndex(code)]; });
      std::sort(relabelled.begin(), relabelled.end());
      orbit.insert(relabelled);
    } while (std::next_permutation(suitOf.begin(), suitOf.end()));
    EXPECT_EQ(orbit.size(), c.deals);
    covered.insert(orbit.begin(), orbit.end());
  }
  EXPECT_EQ(covered.size(), DealsIn(classes));
  EXPECT_EQ(covered.size(), 4368u);  // 16 choose 5
}

}  // namespace
}  // namespace karvelo
