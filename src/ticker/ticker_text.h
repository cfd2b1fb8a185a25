#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "ticker/ticker_record.h"

namespace karvelo {

// Put between two messages, and between the end of a scrolling text and its
// beginning.
inline constexpr char kTickerSeparator[] = " ... ";

// The messages shown at `now`, `secondsCount` seconds after the ticker
// started, joined by the separator: a record is shown when its tag equals one
// of `tags` exactly, start <= now <= end, and secondsCount < duration.
// Empty when nothing is to be shown.
std::string BuildTickerText(const TickerRecords& records, const std::vector<std::string>& tags,
                            int secondsCount, std::time_t now);

}  // namespace karvelo
