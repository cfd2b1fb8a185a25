#pragma once
#include "engine/card.h"
#include "engine/exact_return.h"

namespace karvelo {

// The cards of a hand that are held, as a hold mask.
HoldMask HeldMask(const Hand& hand);

// The two strategies as hold choosers for ComputeExactReturns.

// Optimal play: the analyser's best hold.
HoldMask OptimalHold(const HandCodes& deal, const HoldAnalysis& analysis);

// Optimal play on another pay table than the one ComputeExactReturns analyses with, so
// that one pass over the deals gives the optimal return of several tables.
HoldChooser OptimalHoldFor(const PayTable& pays);

// The rule strategy: the whole hold its click chain makes on the dealt cards.
HoldMask RuleStrategyHold(const HandCodes& deal, const HoldAnalysis& analysis);

}  // namespace karvelo
