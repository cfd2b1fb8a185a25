#pragma once
#include "platform/clock.h"

namespace karvelo {

// The system's tick counter (GetTickCount: milliseconds since the system
// started, wrapping after 49.7 days), the local time of day and Sleep.
class Win32Clock final : public Clock {
 public:
  uint32_t TickCount() override;
  LocalDateTime Now() override;
  void Sleep(uint32_t ms) override;
};

}  // namespace karvelo
