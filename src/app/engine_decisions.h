#pragma once
#include <chrono>

#include "app/decision_engine.h"

namespace karvelo {

class Engine;

// The strategy engine and its process-wide hand-over (engineBusy,
// clickPoint) as the controller uses them.
class EngineDecisions final : public DecisionEngine {
 public:
  // The rule chain answers in microseconds: Decide waits up to `answerGrace`
  // for a hold computation it started, woken as the computation ends, so its
  // answer is played at once rather than at the controller's next 20 ms poll.
  // A longer computation (the exact analysis on a busy machine) is left
  // running and polled as before, so the window never waits longer than this.
  static constexpr std::chrono::microseconds kAnswerGrace{3000};

  explicit EngineDecisions(Engine& engine, std::chrono::microseconds answerGrace = kAnswerGrace)
      : engine_(engine), answerGrace_(answerGrace) {}

  ActionList Decide(const std::string& signature) override;
  bool IsBusy() override;
  bool HasClickPoint() override;

 private:
  Engine& engine_;
  std::chrono::microseconds answerGrace_;
};

}  // namespace karvelo
