#include "ticker/ticker_feed_parser.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace karvelo {
namespace {

enum class RecordLine { Start = 1, End, Duration, Tag, Text };

int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads a decimal integer at `pos` the way the standard conversion does
// (leading white space, optional sign, digits), saturating at the int range.
// False, with `pos` unchanged, when there are no digits.
bool ReadInt(std::string_view line, size_t& pos, int& value) {
  size_t p = pos;
  while (p < line.size() && IsSpace(line[p])) ++p;
  bool negative = false;
  if (p < line.size() && (line[p] == '+' || line[p] == '-')) negative = line[p++] == '-';
  const size_t firstDigit = p;
  int64_t magnitude = 0;
  constexpr int64_t kBeyondInt = int64_t{INT_MAX} + 2;
  for (; p < line.size() && line[p] >= '0' && line[p] <= '9'; ++p) {
    magnitude = std::min(magnitude * 10 + (line[p] - '0'), kBeyondInt);
  }
  if (p == firstDigit) return false;
  value = Saturate(negative ? -magnitude : magnitude);
  pos = p;
  return true;
}

bool ReadLiteral(std::string_view line, size_t& pos, char literal) {
  if (pos >= line.size() || line[pos] != literal) return false;
  ++pos;
  return true;
}

// "%d<sep>%d<sep>%d"-style reading: fills as many fields as match, in order.
template <size_t N>
void ReadIntsSeparatedBy(std::string_view line, size_t pos, char separator, int (&fields)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (i > 0 && !ReadLiteral(line, pos, separator)) return;
    if (!ReadInt(line, pos, fields[i])) return;
  }
}

// A date line: "month/day/year", then after the first blank (or, without one,
// the first "-") any blanks and dashes, then "hour:minute" and an optional
// AM/PM. A field that does not match is read as 0. False when the line has
// neither a blank nor a "-".
bool ParseDateLine(std::string_view line, std::tm& when) {
  int date[3] = {0, 0, 0};  // month, day, year
  ReadIntsSeparatedBy(line, 0, '/', date);

  size_t timePos = line.find(' ');
  if (timePos == std::string_view::npos) timePos = line.find('-');
  if (timePos == std::string_view::npos) return false;
  timePos = line.find_first_not_of(" -", timePos);
  if (timePos == std::string_view::npos) timePos = line.size();

  int time[2] = {0, 0};  // hour, minute
  ReadIntsSeparatedBy(line, timePos, ':', time);
  // Only a capital "PM" counts; the "M" is searched from the start of the time,
  // which always has a character before it (the blank or dash that was skipped).
  const size_t m = line.find('M', timePos);
  if (m != std::string_view::npos && line[m - 1] == 'P') time[0] = Saturate(int64_t{time[0]} + 12);

  when = std::tm{};
  when.tm_mon = Saturate(int64_t{date[0]} - 1);
  when.tm_mday = date[1];
  when.tm_year = Saturate(int64_t{date[2]} - 1900);
  when.tm_hour = time[0];
  when.tm_min = time[1];
  // Wall-clock time of the feed's author: the conversion decides whether
  // daylight saving applies at that date.
  when.tm_isdst = -1;
  return true;
}

int ParseDuration(std::string_view line) {
  int duration = 0;
  size_t pos = 0;
  ReadInt(line, pos, duration);
  return duration;
}

}  // namespace

bool ParseTickerFeed(std::string_view text, TickerRecords& records) {
  TickerRecord record;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t lineEnd = std::min(text.find_first_of("\r\n", pos), text.size());
    const std::string_view line = text.substr(pos, lineEnd - pos);
    pos = lineEnd + 1;
    if (line.empty()) continue;

    switch (static_cast<RecordLine>(++lineNumber)) {
      case RecordLine::Start:
        if (!ParseDateLine(line, record.start)) return false;
        break;
      case RecordLine::End:
        if (!ParseDateLine(line, record.end)) return false;
        break;
      case RecordLine::Duration:
        record.duration = ParseDuration(line);
        break;
      case RecordLine::Tag:
        record.tag = line;
        break;
      case RecordLine::Text:
        record.text = line;
        records.push_back(std::move(record));
        record = TickerRecord{};
        lineNumber = 0;
        break;
    }
  }
  return true;
}

}  // namespace karvelo
