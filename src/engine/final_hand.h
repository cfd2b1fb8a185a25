#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/card_code.h"

namespace karvelo {

// What a five-card hand is worth in Jacks or Better, weakest first.
enum class FinalHand : uint8_t {
  Nothing,
  JacksOrBetter,
  TwoPair,
  ThreeOfAKind,
  Straight,
  Flush,
  FullHouse,
  FourOfAKind,
  StraightFlush,
  RoyalFlush,
};
constexpr int kFinalHandCount = 10;

// Per final hand: a count, a pay or a weight.
template <typename T>
using PerFinalHand = std::array<T, kFinalHandCount>;

FinalHand ClassifyFinalHand(const HandCodes& codes);

// "Royal Flush", "Jacks or Better", ... as a pay table names them.
std::string_view FinalHandName(FinalHand hand);

}  // namespace karvelo
