#pragma once
#include "app/decision_engine.h"

namespace karvelo {

class Engine;

// The strategy engine and its process-wide hand-over (engineBusy,
// clickPoint) as the controller uses them.
class EngineDecisions final : public DecisionEngine {
 public:
  explicit EngineDecisions(Engine& engine) : engine_(engine) {}

  ActionList Decide(const std::string& signature) override;
  bool IsBusy() override;
  bool HasClickPoint() override;

 private:
  Engine& engine_;
};

}  // namespace karvelo
