// Time of one whole hold: the strategy asked card by card until it answers
// "draw", as the engine's worker runs it; and the same through Decide with the
// real worker thread, polled the way the controller waits for it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/hands.h"
#include "engine/hold_chain.h"
#include "engine/signature.h"
#include "platform/fake/manual_clock.h"
#include "platform/fake/scripted_random.h"

namespace karvelo {
namespace {

std::vector<Hand> RandomDeals(size_t count) {
  std::mt19937 generator(1);
  Hand deck;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) deck.emplace_back(rank, suit);
  }
  std::vector<Hand> deals;
  for (size_t i = 0; i < count; ++i) {
    std::shuffle(deck.begin(), deck.end(), generator);
    Hand deal(deck.begin(), deck.begin() + 5);
    for (size_t c = 0; c < deal.size(); ++c) deal[c].x = 40 + 90 * static_cast<int>(c), deal[c].y = 300;
    deals.push_back(deal);
  }
  return deals;
}

void BM_NextHoldChain(benchmark::State& state) {
  const std::vector<Hand> deals = RandomDeals(1024);
  size_t next = 0;
  for (auto _ : state) {
    Hand hand = deals[next++ % deals.size()];
    benchmark::DoNotOptimize(RunHoldChain(hand));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_NextHoldChain);

void BM_DecideWithWorkerChain(benchmark::State& state) {
  ManualClock clock;
  ScriptedRandom random;
  Settings settings;
  Engine engine(clock, random, settings);
  const std::vector<Hand> deals = RandomDeals(256);
  std::string drawPhase(20, '.');
  drawPhase[SIG_DRAW] = 'X';
  size_t next = 0;
  for (auto _ : state) {
    liveHand = deals[next++ % deals.size()];
    for (int step = 0; step < 6; ++step) {
      engine.Decide(drawPhase);
      while (engineBusy.load(std::memory_order_acquire)) std::this_thread::yield();
      const Point answer = clickPoint.Load();
      auto clicked = std::find_if(liveHand.begin(), liveHand.end(),
                                  [&](const card& c) { return c.x == answer.x && c.y == answer.y; });
      if (clicked == liveHand.end()) break;
      clicked->held = true;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_DecideWithWorkerChain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karvelo
