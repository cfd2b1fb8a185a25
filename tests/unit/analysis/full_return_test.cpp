#include <gtest/gtest.h>

#include "engine/exact_return.h"

namespace karvelo {
namespace {

// Optimal play of 9/6 Jacks or Better with five coins returns 99.5439%.
TEST(FullReturn, OptimalPlayOverEveryDeal) {
  const PayTable pays = NineSixJacksOrBetter();
  const std::vector<HoldChooser> strategies = {OptimalHold};
  const auto result = ComputeExactReturns(DealClasses(), strategies, pays);
  EXPECT_NEAR(result[0].Return(pays), 0.995439, 0.5e-6);
}

}  // namespace
}  // namespace karvelo
