#pragma once
#include <string_view>

#include "ticker/ticker_record.h"

namespace karvelo {

// Appends the records of a feed text to `records`: every five non-empty lines
// (start, end, duration, tag, message) make one record; lines end at any mix
// of CR and LF and a last group of fewer than five lines is ignored.
// Returns false when parsing stopped early at a date line without any blank
// or "-"; the records completed before it stay in the list.
bool ParseTickerFeed(std::string_view text, TickerRecords& records);

}  // namespace karvelo
