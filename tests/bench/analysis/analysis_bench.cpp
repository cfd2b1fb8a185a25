// Speed of the exact hold analysis: one hand (all 32 holds) and the exact return of optimal
// play over all 2,598,960 deals.
#include <benchmark/benchmark.h>

#include "engine/completion_counts.h"
#include "engine/exact_return.h"

namespace karvelo {
namespace {

// A hand whose best play is to draw five cards: no kept card shortens the work.
const HandCodes kDrawFiveHand = {*CodeOfCard(card(2, 1)), *CodeOfCard(card(7, 2)), *CodeOfCard(card(9, 3)),
                                 *CodeOfCard(card(4, 4)), *CodeOfCard(card(13, 1))};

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

void BM_OptimalReturnAllDeals(benchmark::State& state) {
  const PayTable pays = NineSixJacksOrBetter();
  const std::vector<HoldChooser> strategies = {OptimalHold};
  for (auto _ : state) {
    const auto result = ComputeExactReturns(DealClasses(), strategies, pays);
    state.counters["return_percent"] = 100 * result[0].Return(pays);
  }
}
BENCHMARK(BM_OptimalReturnAllDeals)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace karvelo
