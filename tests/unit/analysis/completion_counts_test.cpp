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

TEST(CompletionCounts, CountsOfSetsMatchHandCounting) {
  struct SetCount {
    const char* cards;
    FinalHand hand;
    uint32_t count;
  };
  const SetCount cases[] = {
      {"Ks As Qs Js", FinalHand::RoyalFlush, 1},     // only the ten of spades
      {"Ks As Qs Js", FinalHand::Flush, 8},          // any other spade but the ten
      {"9s Ts Js Qs", FinalHand::StraightFlush, 2},  // eight or king of spades
      {"2c 2d", FinalHand::FourOfAKind, 48},         // the other twos and any fifth card
      {"Ah", FinalHand::RoyalFlush, 1},
      {"7c 7d 7h", FinalHand::FullHouse, 12 * 6},    // a pair of another rank
  };
  for (const SetCount& c : cases) EXPECT_EQ(CountOf(c.cards, c.hand), c.count) << c.cards;

  // Every set is in as many hands as there are ways to complete it.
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
