#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "engine/action_list.h"
#include "engine/card.h"
#include "engine/hold_worker.h"
#include "platform/clock.h"
#include "platform/geometry.h"
#include "platform/random.h"
#include "settings/settings.h"

namespace karvelo {

// The strategy engine. Its working state is process-wide (engine/hands.h,
// engine/engine_state.h, engine/game_inputs.h); the engine object itself only
// holds its services, injected here so tests can drive them: the tick counter
// (for the 30 s random-bet redraw), the process random generator (random bets)
// and the settings record it reads BetMax and EditValue from at each call.
// All three must outlive the engine. The application passes the process-wide
// `settings`.
class Engine {
 public:
  Engine(Clock& clock, Random& random, const Settings& settings);
  // Lets a running hold computation store its answer, then joins the worker.
  virtual ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One reading of the host game (UI thread only): takes the working copies of
  // liveHand, the signature and shownBet unless a computation runs; in the
  // betting phase answers at once with the bet-max, bet-one or deal button;
  // otherwise starts a hold computation on the engine's worker thread when the
  // signature or the hand changed since the last one. Returns [ACTION_CLICK]
  // when clickPoint is valid. A caller that then finds engineBusy set polls it
  // and reads clickPoint once it clears.
  ActionList Decide(const std::string& signature);

  // Waits at most `bound` for a running hold computation (UI thread only).
  // True once none runs: clickPoint then holds its answer. Woken by the worker
  // as the computation ends, so the answer is not left for the next poll.
  bool AwaitComputation(std::chrono::microseconds bound);

  // When the working signature shows the draw caption: NextHold, or with the
  // expert strategy NextExpertHold; else (-1, -1).
  Point EvaluateHand() const;

  // The rule strategy on workHand: the click point of the next card to hold,
  // or dealPoint when the hold is complete; (-1, -1) for a hand that does not
  // hold exactly five cards.
  Point NextHold() const;

  // The expert strategy on workHand: the click point of the next card of the
  // optimal hold for workBet's pay table, left to right, or dealPoint when it
  // is complete. A hand that is not five distinct read cards gets NextHold.
  Point NextExpertHold() const;

  // One hold computation, run on the worker thread: stores EvaluateHand() in
  // clickPoint, then clears engineBusy. Returns 0.
  static int HoldWorker(Engine* engine);

  // destination becomes an exact copy of source, click points included.
  static void CopyHand(const Hand& source, Hand& destination);

  // Different card counts, or a position whose cards differ in rank, suit or
  // held. Click points are not compared.
  static bool HandsDiffer(const Hand& a, const Hand& b);

 private:
  // The betting phase: sets clickPoint to the button to press and returns
  // true, or returns false when the bet is settled and neither the deal nor the
  // bet-one caption is shown.
  bool ChooseBetClick();
  int32_t RandomBet();
  void StartHoldComputation();

  Clock& clock_;
  Random& random_;
  const Settings& settings_;
  // Last member: joined before the rest of the engine goes.
  HoldWorkerThread worker_{[this] { HoldWorker(this); }};
};

}  // namespace karvelo
