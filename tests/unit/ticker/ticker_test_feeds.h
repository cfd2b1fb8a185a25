#pragma once
#include <ctime>
#include <string>

#include "ticker/ticker_record.h"

namespace karvelo::test {

// A local wall-clock time as the feed writes it (month and year as written).
inline std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  when.tm_isdst = -1;
  return std::mktime(&when);
}

// The five lines of one record, each ended by a line feed.
inline std::string FeedRecord(const std::string& start, const std::string& end, const std::string& duration,
                              const std::string& tag, const std::string& text) {
  return start + "\n" + end + "\n" + duration + "\n" + tag + "\n" + text + "\n";
}

}  // namespace karvelo::test
