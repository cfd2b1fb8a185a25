#include "engine/engine.h"

#include "engine/engine_state.h"
#include "engine/expert_hold.h"
#include "engine/game_inputs.h"
#include "engine/hands.h"
#include "engine/hold_strategy.h"
#include "engine/signature.h"
#include "settings/pay_table_choice.h"

namespace karvelo {
namespace {

constexpr Point kNoPoint{-1, -1};
constexpr uint32_t kRandomBetLifetimeMs = 30000;

constexpr int32_t kEditValueCurrent = 0;
constexpr int32_t kEditValueMaxCoins = 5;
constexpr int32_t kEditValueRandom = 6;
constexpr int32_t kMaxBet = 5;

bool IsValid(Point p) { return p.x >= 0 && p.y >= 0; }

// Where to click for a hold step on workHand: the card, or the deal/draw button.
Point PointOfHoldStep(int card) {
  if (card == kDrawNow) return dealPoint.Load();
  return {workHand[card].x, workHand[card].y};
}

}  // namespace

Engine::Engine(Clock& clock, Random& random, const Settings& settings)
    : clock_(clock), random_(random), settings_(settings) {}

Engine::~Engine() = default;

ActionList Engine::Decide(const std::string& signature) {
  if (!engineBusy.load(std::memory_order_acquire)) {
    workSignature = signature;
    CopyHand(liveHand, workHand);
    workBet = shownBet;
    workStrategy = settings_.Strategy;
    workPayRow = PayRowOf(settings_);
  }
  const bool changed = lastSignature != workSignature || HandsDiffer(workHand, evaluatedHand);

  // The betting phase is judged by the signature passed in, the captions and
  // the bet by the working copies.
  if (SignatureShows(signature, SIG_BET_MAX) && ChooseBetClick()) return {ACTION_CLICK};

  if (changed && !engineBusy.load(std::memory_order_acquire)) StartHoldComputation();

  return IsValid(clickPoint.Load()) ? ActionList{ACTION_CLICK} : ActionList{};
}

bool Engine::AwaitComputation(std::chrono::microseconds bound) {
  return worker_.AwaitIdle(bound) && !engineBusy.load(std::memory_order_acquire);
}

bool Engine::ChooseBetClick() {
  if (!targetBetDrawn) {
    targetBetTime = clock_.TickCount();
    targetBet = RandomBet();
    targetBetDrawn = true;
  }
  if (settings_.BetMax || settings_.EditValue == kEditValueMaxCoins) {
    clickPoint.Store(betMaxPoint);
    return true;
  }
  if (settings_.EditValue == kEditValueCurrent) {
    if (workBet == kMaxBet) {
      clickPoint.Store(betMaxPoint);
      return true;
    }
  } else {
    const int32_t target = settings_.EditValue == kEditValueRandom ? targetBet : settings_.EditValue;
    if (workBet != target) {
      clickPoint.Store(betOnePoint);
      return true;
    }
  }

  // The bet is settled.
  const uint32_t now = clock_.TickCount();
  if (now - targetBetTime > kRandomBetLifetimeMs) {
    targetBet = RandomBet();
    targetBetTime = now;
  }
  if (SignatureShows(workSignature, SIG_DEAL)) {
    clickPoint.Store(dealPoint.Load());
    return true;
  }
  if (SignatureShows(workSignature, SIG_BET_ONE)) {
    clickPoint.Store(betOnePoint);
    return true;
  }
  return false;
}

int32_t Engine::RandomBet() { return random_.Next() % kMaxBet + 1; }

void Engine::StartHoldComputation() {
  lastSignature = workSignature;
  CopyHand(workHand, evaluatedHand);
  clickPoint.Store(kNoPoint);
  engineBusy.store(true, std::memory_order_release);
  if (!worker_.Request()) engineBusy.store(false, std::memory_order_release);
}

Point Engine::EvaluateHand() const {
  if (!SignatureShows(workSignature, SIG_DRAW)) return kNoPoint;
  return workStrategy == kExpertStrategy ? NextExpertHold() : NextHold();
}

Point Engine::NextHold() const {
  const HoldStep step = NextHoldStep(workHand);
  if (step.rule == HoldRule::IncompleteHand) return kNoPoint;
  return PointOfHoldStep(step.card);
}

Point Engine::NextExpertHold() const {
  const auto card = NextOptimalHoldCard(workHand, PayTableForBet(workPayRow, workBet));
  return card ? PointOfHoldStep(*card) : NextHold();
}

int Engine::HoldWorker(Engine* engine) {
  clickPoint.Store(engine->EvaluateHand());
  engineBusy.store(false, std::memory_order_release);
  return 0;
}

void Engine::CopyHand(const Hand& source, Hand& destination) { destination = source; }

bool Engine::HandsDiffer(const Hand& a, const Hand& b) {
  if (a.size() != b.size()) return true;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].rank != b[i].rank || a[i].suit != b[i].suit || a[i].held != b[i].held) return true;
  }
  return false;
}

}  // namespace karvelo
