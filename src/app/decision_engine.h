#pragma once
#include <string>

#include "engine/action_list.h"

namespace karvelo {

// The decision step as the controller uses it. An adapter wraps the engine.
class DecisionEngine {
 public:
  virtual ~DecisionEngine() = default;
  // Signature in, action list out; may start the hold worker.
  virtual ActionList Decide(const std::string& signature) = 0;
  // A hold computation runs on the worker (acquire read).
  virtual bool IsBusy() = 0;
  // The click point holds a point to click (both coordinates 0 or more).
  // Read only after IsBusy() returned false.
  virtual bool HasClickPoint() = 0;
};

}  // namespace karvelo
