#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "engine/card_code.h"
#include "engine/final_hand.h"
#include "engine/pay_table.h"

namespace karvelo {

// Which cards of a hand to keep: bit i keeps the card at hand position i (left to right).
using HoldMask = uint8_t;
constexpr int kHoldCount = 1 << kHandSize;

// What one hold leads to over every possible draw from the 47 unseen cards.
struct HoldOutcome {
  PerFinalHand<uint32_t> finalHands{};  // draws ending as each final hand
  uint32_t draws = 0;                    // number of possible draws
  int64_t paySum = 0;                    // pay over all those draws, per coin bet

  double ExpectedReturn() const { return static_cast<double>(paySum) / draws; }
};

// Exact comparison of expected returns: negative, zero or positive like a - b.
int CompareReturns(const HoldOutcome& a, const HoldOutcome& b);

struct HoldAnalysis {
  std::array<HoldOutcome, kHoldCount> byHold{};  // indexed by HoldMask
  // The hold with the highest expected return. Among exactly equal returns the one that
  // keeps fewer cards wins, then the one whose kept positions come first left to right
  // (compared as sorted position lists: {0,3} before {1,2}).
  HoldMask best = 0;
};

// Every hold of five distinct cards, analysed exactly. Microseconds per hand once the shared
// CompletionCounts table exists (built on the first call).
HoldAnalysis AnalyzeHolds(const HandCodes& codes, const PayTable& pays);

// The best hold of an analysis under another pay table: the final hands a hold leads to do
// not depend on the pays, so one analysis serves every table. Same tie-break as `best`.
HoldMask BestHold(const HoldAnalysis& analysis, const PayTable& pays);

// The same for a read hand; nothing unless it is five distinct, fully read cards.
std::optional<HoldAnalysis> AnalyzeHolds(const Hand& hand, const PayTable& pays);

// The 32 holds in tie-break order: fewer cards first, then leftmost positions first.
const std::array<HoldMask, kHoldCount>& HoldsInPreferenceOrder();

}  // namespace karvelo
