#pragma once
#include <cstdint>
#include <functional>

namespace karvelo {

// Runs a function once, some milliseconds from now, on the user-interface
// thread between two of its events. Starting it again replaces what was
// pending; Stop drops it.
class OneShotTimer {
 public:
  virtual ~OneShotTimer() = default;
  // False when the system has no timer to give: nothing will run.
  virtual bool Start(uint32_t ms, std::function<void()> run) = 0;
  virtual void Stop() = 0;
};

}  // namespace karvelo
