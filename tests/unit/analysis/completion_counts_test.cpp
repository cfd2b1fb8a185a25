#include "engine/completion_counts.h"

#include <gtest/gtest.h>

#include "unit/analysis/hand_notation.h"

namespace karvelo {
namespace {

std::vector<CardCode> SortedCodes(std::string_view cards) {
  std::vector<CardCode> codes;
  for (const card& c : test::HandOf(cards)) codes.push_back(*CodeOfCard(c));
  std::sort(codes.begin(), codes.end());
  return codes;
}

uint32_t CountOf(std::string_view cards, FinalHand hand) {
  return CompletionCounts::Instance().Of(SortedCodes(cards))[static_cast<int>(hand)];
}

// The well-known census of all 2,598,960 five-card hands.
TEST(CompletionCounts, EmptySetCountsEveryHandOfTheDeck) {
  const PerFinalHand<uint32_t> expected = {1302540 + 760320, 337920, 123552, 54912, 10200,
                                           5108,             3744,   624,    36,    4};
  EXPECT_EQ(CompletionCounts::Instance().Of({}), expected);
}

struct SetCount {
  const char* name;
  const char* cards;
  FinalHand hand;
  uint32_t count;
};

class CountsOfSets : public testing::TestWithParam<SetCount> {};

TEST_P(CountsOfSets, MatchHandCounting) {
  EXPECT_EQ(CountOf(GetParam().cards, GetParam().hand), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, CountsOfSets,
    testing::Values(SetCount{"RoyalNeedsTheTen", "Ks As Qs Js", FinalHand::RoyalFlush, 1},
                    SetCount{"FlushFromAnyOtherSpade", "Ks As Qs Js", FinalHand::Flush, 8},
                    SetCount{"StraightFlushAtEitherEnd", "9s Ts Js Qs", FinalHand::StraightFlush, 2},
                    SetCount{"QuadsWithAnyFifthCard", "2c 2d", FinalHand::FourOfAKind, 48},
                    SetCount{"OneRoyalPerCard", "Ah", FinalHand::RoyalFlush, 1},
                    SetCount{"FullHouseFromAnyOtherPair", "7c 7d 7h", FinalHand::FullHouse, 12 * 6}),
    [](const testing::TestParamInfo<SetCount>& info) { return info.param.name; });

TEST(CompletionCounts, EverySetCountsAllHandsThatContainIt) {
  const std::array<std::string_view, 5> sets = {"", "Tc", "Tc 9d", "Tc 9d 2h", "Tc 9d 2h As"};
  const std::array<uint32_t, 5> handsContaining = {2598960, 249900, 19600, 1176, 48};
  for (size_t i = 0; i < sets.size(); ++i) {
    uint32_t total = 0;
    for (const uint32_t n : CompletionCounts::Instance().Of(SortedCodes(sets[i]))) total += n;
    EXPECT_EQ(total, handsContaining[i]) << sets[i];
  }
}

}  // namespace
}  // namespace karvelo
