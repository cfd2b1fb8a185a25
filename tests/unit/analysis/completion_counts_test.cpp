#include "engine/completion_counts.h"

#include <gtest/gtest.h>

#include <random>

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

// Counts each final hand over every completion of the set, one hand at a time.
PerFinalHand<uint32_t> CountedCompletions(const std::vector<CardCode>& set) {
  PerFinalHand<uint32_t> counts{};
  std::vector<CardCode> rest;
  for (CardCode c = 0; c < kDeckSize; ++c) {
    if (std::find(set.begin(), set.end(), c) == set.end()) rest.push_back(c);
  }
  const size_t missing = kHandSize - set.size();
  std::vector<size_t> pick(missing);
  for (size_t i = 0; i < missing; ++i) pick[i] = i;
  while (true) {
    HandCodes hand{};
    std::copy(set.begin(), set.end(), hand.begin());
    for (size_t i = 0; i < missing; ++i) hand[set.size() + i] = rest[pick[i]];
    ++counts[static_cast<int>(ClassifyFinalHand(hand))];
    size_t i = missing;  // next combination of `missing` positions in `rest`
    while (i > 0 && pick[i - 1] == rest.size() - missing + i - 1) --i;
    if (i == 0) return counts;
    ++pick[i - 1];
    for (size_t j = i; j < missing; ++j) pick[j] = pick[j - 1] + 1;
  }
}

// The levels keep their counts in narrow types: every level must still give the full
// counts, also for sets whose counts come nearest to their type's limit (pairs, suited
// cards, a lone card).
TEST(CompletionCounts, EveryLevelGivesTheCountsOfItsCompletions) {
  std::vector<std::string_view> sets = {"2c", "As", "2c 2d", "Ah Kh", "Ts Js Qs", "7c 7d 7h", "2c 2d 2h 2s",
                                        "Ts Js Qs Ks"};
  std::mt19937 random(19);
  std::vector<std::vector<CardCode>> drawn;
  for (size_t size = 2; size < kHandSize; ++size) {
    for (int n = 0; n < 12; ++n) {
      std::vector<CardCode> deck(kDeckSize);
      for (CardCode c = 0; c < kDeckSize; ++c) deck[c] = c;
      std::shuffle(deck.begin(), deck.end(), random);
      deck.resize(size);
      std::sort(deck.begin(), deck.end());
      drawn.push_back(deck);
    }
  }
  for (const std::string_view cards : sets) drawn.push_back(SortedCodes(cards));
  for (const auto& set : drawn) {
    EXPECT_EQ(CompletionCounts::Instance().Of(set), CountedCompletions(set)) << ::testing::PrintToString(set);
  }
}

}  // namespace
}  // namespace karvelo
