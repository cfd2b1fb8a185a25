#include "platform/posix/process_random.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/fake/scripted_random.h"

namespace karvelo {
namespace {

std::vector<int> Draws(Random& random, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Next());
  return values;
}

TEST(ProcessRandom, FollowsTheClassicSequence) {
  ProcessRandom random;
  EXPECT_EQ(Draws(random, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}))
      << "unseeded starts as seed 1";
  random.Seed(1);
  EXPECT_EQ(Draws(random, 2), (std::vector<int>{41, 18467}));
}

TEST(ProcessRandom, SameSeedSameDrawsWithinRange) {
  ProcessRandom a;
  ProcessRandom b;
  a.Seed(0xDEADBEEF);
  b.Seed(0xDEADBEEF);
  const std::vector<int> first = Draws(a, 1000);
  EXPECT_EQ(Draws(b, 1000), first);
  for (const int value : first) {
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 32767);
  }
}

TEST(ScriptedRandom, PlaysTheListAgainAndAgain) {
  ScriptedRandom random({3, 9});
  EXPECT_EQ(Draws(random, 5), (std::vector<int>{3, 9, 3, 9, 3}));
  random.Seed(77);
  EXPECT_EQ(random.LastSeed(), 77u);
  EXPECT_EQ(Draws(random, 1), (std::vector<int>{3})) << "a seed restarts the list";
  EXPECT_EQ(random.Draws(), 6u);
}

}  // namespace
}  // namespace karvelo
