#pragma once
#include <ctime>
#include <string>
#include <vector>

namespace karvelo {

// One message of the feed, in file order. start and end hold calendar fields
// in the standard convention (month from 0, year minus 1900), local time.
struct TickerRecord {
  std::tm start{};
  std::tm end{};
  int duration = 0;  // seconds after the ticker started during which it may be shown
  std::string tag;
  std::string text;
};

using TickerRecords = std::vector<TickerRecord>;

}  // namespace karvelo
