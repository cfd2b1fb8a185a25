#include "app/engine_decisions.h"

#include "engine/engine.h"
#include "engine/engine_state.h"

namespace karvelo {

ActionList EngineDecisions::Decide(const std::string& signature) {
  const ActionList actions = engine_.Decide(signature);
  // A started computation leaves the list empty; its answer is the click point.
  if (!actions.empty() || !engine_.AwaitComputation(answerGrace_)) return actions;
  return HasClickPoint() ? ActionList{ACTION_CLICK} : ActionList{};
}

bool EngineDecisions::IsBusy() { return engineBusy.load(std::memory_order_acquire); }

bool EngineDecisions::HasClickPoint() {
  const Point p = clickPoint.Load();
  return p.x >= 0 && p.y >= 0;
}

}  // namespace karvelo
