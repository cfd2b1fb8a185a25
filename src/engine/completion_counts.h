#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/card_code.h"
#include "engine/final_hand.h"

namespace karvelo {

// For every set of up to four cards of the deck: how many of the five-card hands that
// contain the set end as each final hand (the other cards coming from the rest of the deck).
// Built once, on first use, from all 2,598,960 hands; about 11 MB.
class CompletionCounts {
 public:
  static const CompletionCounts& Instance();

  // sortedCodes: 0 to 4 distinct codes in ascending order.
  const PerFinalHand<uint32_t>& Of(std::span<const CardCode> sortedCodes) const;

 private:
  CompletionCounts();

  std::array<std::vector<PerFinalHand<uint32_t>>, kHandSize> bySize_;
};

// Position of a set of sorted codes among all sets of its size (combinatorial number system).
uint32_t SubsetIndex(std::span<const CardCode> sortedCodes);

// Binomial coefficient for n up to 52 and k up to 5.
uint32_t Choose(int n, int k);

}  // namespace karvelo
