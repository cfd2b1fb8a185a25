#include "engine/final_hand.h"

#include <bit>

namespace karvelo {
namespace {

constexpr uint32_t kWheel = 0x100F;         // ace, two, three, four, five
constexpr uint32_t kBroadway = 0x1F00;      // ten to ace
constexpr int kJackIndex = 11 - 2;

}  // namespace

FinalHand ClassifyFinalHand(const HandCodes& codes) {
  uint32_t rankBits = 0;
  std::array<uint8_t, 13> rankCount{};
  bool flush = true;
  for (const CardCode code : codes) {
    rankBits |= 1u << RankIndex(code);
    ++rankCount[RankIndex(code)];
    flush = flush && SuitIndex(code) == SuitIndex(codes[0]);
  }
  switch (std::popcount(rankBits)) {
    case 5: {
      const bool straight = rankBits >> std::countr_zero(rankBits) == 0x1F || rankBits == kWheel;
      if (straight && flush) return rankBits == kBroadway ? FinalHand::RoyalFlush : FinalHand::StraightFlush;
      if (flush) return FinalHand::Flush;
      return straight ? FinalHand::Straight : FinalHand::Nothing;
    }
    case 4:
      for (int r = kJackIndex; r < 13; ++r) {
        if (rankCount[r] == 2) return FinalHand::JacksOrBetter;
      }
      return FinalHand::Nothing;
    case 3:
      for (const uint8_t n : rankCount) {
        if (n == 3) return FinalHand::ThreeOfAKind;
      }
      return FinalHand::TwoPair;
    default:
      for (const uint8_t n : rankCount) {
        if (n == 4) return FinalHand::FourOfAKind;
      }
      return FinalHand::FullHouse;
  }
}

std::string_view FinalHandName(FinalHand hand) {
  static constexpr std::array<std::string_view, kFinalHandCount> kNames = {
      "Nothing", "Jacks or Better", "Two Pair",      "Three of a Kind", "Straight",
      "Flush",   "Full House",      "Four of a Kind", "Straight Flush", "Royal Flush"};
  return kNames[static_cast<int>(hand)];
}

}  // namespace karvelo
