#include "ticker/ticker_text.h"

#include <algorithm>

namespace karvelo {
namespace {

std::time_t ToTime(std::tm when) { return std::mktime(&when); }

bool IsShown(const TickerRecord& record, const std::vector<std::string>& tags, int secondsCount,
             std::time_t now) {
  return std::find(tags.begin(), tags.end(), record.tag) != tags.end() &&
         ToTime(record.start) <= now && now <= ToTime(record.end) && secondsCount < record.duration;
}

}  // namespace

std::string BuildTickerText(const TickerRecords& records, const std::vector<std::string>& tags,
                            int secondsCount, std::time_t now) {
  std::string text;
  for (const TickerRecord& record : records) {
    if (!IsShown(record, tags, secondsCount, now)) continue;
    if (!text.empty()) text += kTickerSeparator;
    text += record.text;
  }
  return text;
}

}  // namespace karvelo
