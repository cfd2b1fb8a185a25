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

// Calls visit(codes) for every deal of five cards of rank lowestRank (2..14) or higher,
// codes ascending.
template <typename Visit>
void ForEachDeal(int lowestRank, Visit visit) {
  const CardCode first = (lowestRank - 2) * kSuitCount;
  HandCodes c;
  for (c[4] = first; c[4] < kDeckSize; ++c[4])
    for (c[3] = first; c[3] < c[4]; ++c[3])
      for (c[2] = first; c[2] < c[3]; ++c[2])
        for (c[1] = first; c[1] < c[2]; ++c[1])
          for (c[0] = first; c[0] < c[1]; ++c[0]) visit(static_cast<const HandCodes&>(c));
}

// Every deal of five cards of rank lowestRank (2..14) or higher, grouped by suit relabelling.
// With the full deck: 134,459 classes standing for 2,598,960 deals.
std::vector<DealClass> DealClasses(int lowestRank = 2);

}  // namespace karvelo
