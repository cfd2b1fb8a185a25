// What the user-interface thread spends when a hand's result appears: the
// trainer's verdict by exact analysis, the log row handed to the writer thread
// and the panel's note. The first figure includes what is left of building the
// shared analysis table, once per run: the recorder starts it aside at the
// first reading (here the hold phase just before), as in the program.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/session_log.h"
#include "app/session_recorder.h"
#include "engine/hand_text.h"
#include "engine/signature.h"
#include "platform/fake/manual_clock.h"
#include "settings/settings.h"
#include "unit/controller/controller_fakes.h"

namespace karvelo {
namespace {

Hand Cards(const char* line) {
  std::string error;
  return ParseHand(line, error).value();
}

// One hand: the deal in the hold phase (not timed), then the result reading (timed).
void VerdictAfterDraw(benchmark::State& state) {
  test::FakeGameReader game;
  test::FakeView view;
  ManualClock clock;
  Settings record;
  SessionLog log((std::filesystem::temp_directory_path() / "karvelo-trainer-bench.csv").string());
  SessionRecorder recorder(game, clock, view, record, &log);
  game.bet = 5;
  const std::string holding = test::Signature({SIG_DRAW});
  const std::string result = test::Signature({SIG_BET_PHASE, SIG_DEAL, SIG_BET_MAX, SIG_BET_ONE});
  for (auto _ : state) {
    state.PauseTiming();
    game.cards = Cards("Jh Qh Kh Ah 2c");
    recorder.OnReading(holding, false);
    game.cards = Cards("Jh Qh Kh Ah 9d");
    state.ResumeTiming();
    recorder.OnReading(result, false);
  }
  log.Flush();
  std::filesystem::remove(log.path());
}

BENCHMARK(VerdictAfterDraw)->Name("BM_FirstVerdictWithTableBuild")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(VerdictAfterDraw)->Name("BM_VerdictAfterDraw")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karvelo
