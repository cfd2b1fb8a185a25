#include "engine/deal_classes.h"

#include <array>

namespace karvelo {
namespace {

constexpr uint32_t kSuitRelabellings = 24;

// A deal represents its class when its per-suit rank masks do not increase from suit to
// suit; the class then holds 24 deals divided by the relabellings that swap equal masks.
uint32_t DealsRepresented(const HandCodes& codes) {
  std::array<uint32_t, kSuitCount> masks{};
  for (const CardCode code : codes) masks[SuitIndex(code)] |= 1u << RankIndex(code);
  uint32_t stabilizer = 1;
  uint32_t run = 1;
  for (int s = 1; s < kSuitCount; ++s) {
    if (masks[s] > masks[s - 1]) return 0;
    run = masks[s] == masks[s - 1] ? run + 1 : 1;
    stabilizer *= run;
  }
  return kSuitRelabellings / stabilizer;
}

}  // namespace

std::vector<DealClass> DealClasses(int lowestRank) {
  std::vector<DealClass> classes;
  ForEachDeal(lowestRank, [&](const HandCodes& codes) {
    if (const uint32_t deals = DealsRepresented(codes)) classes.push_back({codes, deals});
  });
  return classes;
}

}  // namespace karvelo
