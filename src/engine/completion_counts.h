#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "engine/card_code.h"
#include "engine/final_hand.h"

namespace karvelo {

// For every set of up to four cards of the deck: how many of the five-card hands that
// contain the set end as each final hand (the other cards coming from the rest of the deck).
// Built once, on first use, from all 2,598,960 hands. Each level keeps its counts in the
// narrowest type that holds them: a set of four cards is in only 48 hands, so the largest
// level takes a byte per count; about 3.2 MB in all.
class CompletionCounts {
 public:
  static const CompletionCounts& Instance();
  // Builds the shared table on a thread of its own, once, so that a later first use
  // finds it ready; returns at once.
  static void PrepareAside();

  // sortedCodes: 0 to 4 distinct codes in ascending order.
  PerFinalHand<uint32_t> Of(std::span<const CardCode> sortedCodes) const;

 private:
  CompletionCounts();

  template <typename T>
  using Level = std::vector<PerFinalHand<T>>;
  // Sets of 0 to 4 cards. While a level is summed from the one above, its counts are
  // 5 - size times the final ones, which these types also hold.
  std::tuple<Level<uint32_t>, Level<uint32_t>, Level<uint16_t>, Level<uint16_t>, Level<uint8_t>> bySize_;
};

// Position of a set of sorted codes among all sets of its size (combinatorial number system).
uint32_t SubsetIndex(std::span<const CardCode> sortedCodes);

// Binomial coefficient for n up to 52 and k up to 5.
uint32_t Choose(int n, int k);

}  // namespace karvelo
