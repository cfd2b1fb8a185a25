#include "app/engine_decisions.h"

#include "engine/engine.h"
#include "engine/engine_state.h"

namespace karvelo {

ActionList EngineDecisions::Decide(const std::string& signature) { return engine_.Decide(signature); }

bool EngineDecisions::IsBusy() { return engineBusy.load(std::memory_order_acquire); }

bool EngineDecisions::HasClickPoint() {
  const Point p = clickPoint.Load();
  return p.x >= 0 && p.y >= 0;
}

}  // namespace karvelo
