#pragma once
#include <string>

#include "platform/clock.h"

namespace karvelo {

// The play clock's text: the time from start to now as a time of day,
// "%H:%M:%S", to the nearest second; the hours start again at 00 after a day.
std::string FormatPlayClock(const LocalDateTime& start, const LocalDateTime& now);

}  // namespace karvelo
