#include "engine/exact_return.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

#include "engine/completion_counts.h"

namespace karvelo {
namespace {

constexpr int kUnseenCards = kDeckSize - kHandSize;
constexpr size_t kClassesPerChunk = 256;

// A common multiple of the draw counts of every hold size, so that every final hand of
// every hold gets an integer weight.
uint64_t DrawsCommonMultiple() {
  uint64_t multiple = 1;
  for (int drawn = 0; drawn <= kHandSize; ++drawn) multiple = std::lcm(multiple, Choose(kUnseenCards, drawn));
  return multiple;
}

using Tally = std::vector<PerFinalHand<uint64_t>>;  // one per strategy

void PlayClass(const DealClass& deal, std::span<const HoldChooser> strategies, const PayTable& pays,
               uint64_t drawsMultiple, Tally& tally) {
  const HoldAnalysis analysis = AnalyzeHolds(deal.codes, pays);
  for (size_t s = 0; s < strategies.size(); ++s) {
    const HoldOutcome& outcome = analysis.byHold[strategies[s](deal.codes, analysis)];
    const uint64_t scale = deal.deals * (drawsMultiple / outcome.draws);
    for (int h = 0; h < kFinalHandCount; ++h) tally[s][h] += scale * outcome.finalHands[h];
  }
}

}  // namespace

double StrategyReturn::Frequency(FinalHand hand) const {
  return static_cast<double>(weight[static_cast<int>(hand)]) / static_cast<double>(denominator);
}

double StrategyReturn::Return(const PayTable& pays) const {
  uint64_t paid = 0;
  for (int h = 0; h < kFinalHandCount; ++h) paid += weight[h] * static_cast<uint64_t>(pays.perCoin[h]);
  return static_cast<double>(paid) / static_cast<double>(denominator);
}

std::vector<StrategyReturn> ComputeExactReturns(std::span<const DealClass> deals,
                                                std::span<const HoldChooser> strategies,
                                                const PayTable& pays, const ReturnProgress& progress) {
  CompletionCounts::Instance();  // build the shared table before the threads start
  const uint64_t drawsMultiple = DrawsCommonMultiple();
  std::atomic<size_t> nextChunk{0};
  std::atomic<size_t> classesDone{0};

  const unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
  std::vector<Tally> tallies(threadCount, Tally(strategies.size()));
  auto work = [&](Tally& tally, bool reports) {
    while (true) {
      const size_t begin = nextChunk.fetch_add(1) * kClassesPerChunk;
      if (begin >= deals.size()) return;
      const size_t end = std::min(deals.size(), begin + kClassesPerChunk);
      for (size_t i = begin; i < end; ++i) PlayClass(deals[i], strategies, pays, drawsMultiple, tally);
      const size_t done = classesDone.fetch_add(end - begin) + (end - begin);
      if (reports && progress) progress(done, deals.size());
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threadCount; ++t) helpers.emplace_back(work, std::ref(tallies[t]), false);
  work(tallies[0], true);
  for (auto& helper : helpers) helper.join();
  if (progress) progress(deals.size(), deals.size());

  uint64_t dealCount = 0;
  for (const DealClass& deal : deals) dealCount += deal.deals;
  std::vector<StrategyReturn> results(strategies.size());
  for (size_t s = 0; s < strategies.size(); ++s) {
    results[s].denominator = dealCount * drawsMultiple;
    for (const Tally& tally : tallies) {
      for (int h = 0; h < kFinalHandCount; ++h) results[s].weight[h] += tally[s][h];
    }
  }
  return results;
}

}  // namespace karvelo
