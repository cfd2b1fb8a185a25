#include "app/engine_decisions.h"

#include <thread>

#include "engine/engine.h"
#include "engine/engine_state.h"

namespace karvelo {
namespace {

// How often the grace looks at the busy flag: a sleep this short wakes within
// a few hundredths of a millisecond of the worker's end.
constexpr std::chrono::microseconds kAnswerCheck{50};

}  // namespace

ActionList EngineDecisions::Decide(const std::string& signature) {
  const ActionList actions = engine_.Decide(signature);
  // A started computation leaves the list empty; its answer is the click point.
  if (!actions.empty() || !AwaitIdle()) return actions;
  return HasClickPoint() ? ActionList{ACTION_CLICK} : ActionList{};
}

bool EngineDecisions::AwaitIdle() {
  const auto end = std::chrono::steady_clock::now() + answerGrace_;
  while (IsBusy()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(kAnswerCheck);
  }
  return true;
}

bool EngineDecisions::IsBusy() { return engineBusy.load(std::memory_order_acquire); }

bool EngineDecisions::HasClickPoint() {
  const Point p = clickPoint.Load();
  return p.x >= 0 && p.y >= 0;
}

}  // namespace karvelo
