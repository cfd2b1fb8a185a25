#pragma once
#include <cstdint>

namespace karvelo {

struct LocalDateTime {
  int year = 0, month = 0, day = 0;  // month and day from 1
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start, wrapping at 2^32; elapsed times
  // are unsigned differences.
  virtual uint32_t TickCount() = 0;
  virtual LocalDateTime Now() = 0;
  virtual void Sleep(uint32_t ms) = 0;
};

}  // namespace karvelo
