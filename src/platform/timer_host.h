#pragma once
#include <cstdint>

namespace karvelo {

// Timers by their fixed identifiers. Setting a timer that exists restarts it
// with the new period. The host calls back the owner's handler on the UI thread.
class TimerHost {
 public:
  virtual ~TimerHost() = default;
  virtual void SetTimer(int id, uint32_t periodMs) = 0;
  virtual void KillTimer(int id) = 0;
};

}  // namespace karvelo
