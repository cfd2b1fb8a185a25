#pragma once
#include "platform/clock.h"

namespace karvelo {

// The real clock: a monotonic millisecond tick cut to 32 bits, the local time
// of day and a plain sleep of the calling thread.
class SystemClock : public Clock {
 public:
  uint32_t TickCount() override;
  LocalDateTime Now() override;
  void Sleep(uint32_t ms) override;
};

}  // namespace karvelo
