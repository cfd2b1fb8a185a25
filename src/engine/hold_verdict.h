#pragma once
#include <optional>

#include "engine/hold_analyzer.h"

namespace karvelo {

// How a hold made at the table compares with the best hold of that deal.
// Returns are expected coins back for the whole bet.
struct HoldVerdict {
  HoldMask played = 0;
  HoldMask best = 0;
  double playedReturn = 0;
  double bestReturn = 0;
  // The played hold returns less than the best (an equally good hold is no mistake).
  bool mistake = false;

  double Cost() const { return mistake ? bestReturn - playedReturn : 0.0; }
};

// The verdict on keeping `played` of the dealt hand, with `pays` per coin and
// `coins` bet.
HoldVerdict JudgeHold(const HandCodes& dealt, HoldMask played, const PayTable& pays, int coins);

}  // namespace karvelo
