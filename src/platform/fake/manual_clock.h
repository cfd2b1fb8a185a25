#pragma once
#include "platform/clock.h"

namespace karvelo {

// A clock that moves only when told: tests set and advance the tick and the
// local time; Sleep advances the tick instead of waiting.
class ManualClock : public Clock {
 public:
  explicit ManualClock(uint32_t startTick = 0) : tick_(startTick) {}

  uint32_t TickCount() override { return tick_; }
  LocalDateTime Now() override { return now_; }
  void Sleep(uint32_t ms) override { Advance(ms); }

  void Advance(uint32_t ms);
  void SetTick(uint32_t tick) { tick_ = tick; }
  void SetNow(const LocalDateTime& now) { now_ = now; }

 private:
  uint32_t tick_;
  LocalDateTime now_;
};

}  // namespace karvelo
