// Speed of the exact hold analysis: one hand (all 32 holds), and the exact return over all
// 2,598,960 deals of optimal play alone and of both strategies together (karvelo-advise --rtp).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/completion_counts.h"
#include "engine/strategy_holds.h"

namespace karvelo {
namespace {

// 2c 4d 7h 9s Td: the best play is to draw five cards.
const HandCodes kDrawFiveHand = {*CodeOfCard(card(2, 1)), *CodeOfCard(card(4, 4)), *CodeOfCard(card(7, 3)),
                                 *CodeOfCard(card(9, 2)), *CodeOfCard(card(10, 4))};

void BM_SharedTableBuild(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(&CompletionCounts::Instance());
}
BENCHMARK(BM_SharedTableBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AnalyzeDrawFiveHand(benchmark::State& state) {
  const PayTable pays = NineSixJacksOrBetter();
  CompletionCounts::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(AnalyzeHolds(kDrawFiveHand, pays));
}
BENCHMARK(BM_AnalyzeDrawFiveHand)->Unit(benchmark::kMicrosecond);

void ReturnOverAllDeals(benchmark::State& state, const std::vector<HoldChooser>& strategies) {
  const PayTable pays = NineSixJacksOrBetter();
  for (auto _ : state) {
    const auto results = ComputeExactReturns(DealClasses(), strategies, pays);
    for (size_t s = 0; s < results.size(); ++s) {
      state.counters["return_percent_" + std::to_string(s)] = 100 * results[s].Return(pays);
    }
  }
}

void BM_OptimalReturnAllDeals(benchmark::State& state) { ReturnOverAllDeals(state, {OptimalHold}); }
BENCHMARK(BM_OptimalReturnAllDeals)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RuleAndOptimalReturnAllDeals(benchmark::State& state) {
  ReturnOverAllDeals(state, {RuleStrategyHold, OptimalHold});
}
BENCHMARK(BM_RuleAndOptimalReturnAllDeals)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace karvelo
