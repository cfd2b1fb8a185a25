#include "simulate_mode.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <numeric>
#include <random>

#include "engine/card_code.h"
#include "engine/final_hand.h"
#include "engine/hold_chain.h"
#include "engine/pay_table.h"
#include "pay_option.h"

namespace karvelo {
namespace {

constexpr int kCardsUsed = 2 * kHandSize;  // five dealt, at most five drawn

using Deck = std::array<CardCode, kDeckSize>;

// Brings kCardsUsed random cards to the front of the deck.
void Shuffle(Deck& deck, std::mt19937_64& generator) {
  for (int i = 0; i < kCardsUsed; ++i) {
    std::swap(deck[i], deck[i + static_cast<int>(generator() % (kDeckSize - i))]);
  }
}

FinalHand PlayOneHand(Deck& deck, std::mt19937_64& generator) {
  Shuffle(deck, generator);
  Hand hand;
  for (int i = 0; i < kHandSize; ++i) hand.push_back(CardOfCode(deck[i]));
  RunHoldChain(hand);
  HandCodes final{};
  int nextCard = kHandSize;
  for (int i = 0; i < kHandSize; ++i) final[i] = hand[i].held ? deck[i] : deck[nextCard++];
  return ClassifyFinalHand(final);
}

}  // namespace

int RunSimulation(const CommandLine& line) {
  const auto hands = line.Number("--simulate", 0);
  const auto seed = line.Number("--seed", 1);
  if (!hands || !seed || *hands == 0) {
    std::cerr << "karvelo-advise: --simulate needs a positive number of hands and --seed a "
                 "non-negative number\n";
    return 2;
  }

  const PayRow row = PayRowOption(line);
  const PayTable pays = JacksOrBetter(row);
  std::mt19937_64 generator(*seed);
  Deck deck;
  std::iota(deck.begin(), deck.end(), 0);
  PerFinalHand<uint64_t> counts{};
  uint64_t paid = 0;
  for (uint64_t i = 0; i < *hands; ++i) {
    const FinalHand result = PlayOneHand(deck, generator);
    ++counts[static_cast<size_t>(result)];
    paid += static_cast<uint64_t>(pays.Pay(result));
  }

  std::printf("hands: %llu  seed: %llu  pay table: %s, maximum bet\n", static_cast<unsigned long long>(*hands),
              static_cast<unsigned long long>(*seed), PayRowName(row).c_str());
  std::printf("return: %.4f%%\n", 100.0 * static_cast<double>(paid) / static_cast<double>(*hands));
  for (int i = kFinalHandCount - 1; i >= 0; --i) {
    const std::string name(FinalHandName(static_cast<FinalHand>(i)));
    std::printf("  %-16s %12llu\n", name.c_str(), static_cast<unsigned long long>(counts[i]));
  }
  return 0;
}

}  // namespace karvelo
