#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/deal_classes.h"
#include "engine/hold_analyzer.h"

namespace karvelo {

// Chooses the hold for a deal (codes in the order of the deal). Called from several
// threads at once.
using HoldChooser = std::function<HoldMask(const HandCodes& deal, const HoldAnalysis& analysis)>;

// The exact outcome of playing a strategy over a set of deals. Every final hand carries an
// integer weight; weight / denominator is its probability, exactly.
struct StrategyReturn {
  PerFinalHand<uint64_t> weight{};
  uint64_t denominator = 0;

  double Frequency(FinalHand hand) const;
  double Return(const PayTable& pays) const;  // per coin bet; 1.0 is break-even
};

// Progress as classes done of total; called on the calling thread.
using ReturnProgress = std::function<void(size_t done, size_t total)>;

// Plays every deal of the classes with each strategy and draws every possible card, using
// all processor cores. One result per strategy, in order.
std::vector<StrategyReturn> ComputeExactReturns(std::span<const DealClass> deals,
                                                std::span<const HoldChooser> strategies,
                                                const PayTable& pays,
                                                const ReturnProgress& progress = {});

}  // namespace karvelo
