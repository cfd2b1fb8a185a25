#pragma once
#include <cstdint>
#include <vector>

#include "engine/card_code.h"

namespace karvelo {

// Deals that differ only by a relabelling of the suits play alike, so one representative
// stands for all of them.
struct DealClass {
  HandCodes codes{};  // the representative, ascending codes
  uint32_t deals = 0; // how many deals it stands for
};

// Every deal of five cards of rank lowestRank (2..14) or higher, grouped by suit relabelling.
// With the full deck: 134,459 classes standing for 2,598,960 deals.
std::vector<DealClass> DealClasses(int lowestRank = 2);

}  // namespace karvelo
