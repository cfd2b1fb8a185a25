#include "app/play_clock.h"

#include <cmath>
#include <cstdio>

namespace karvelo {
namespace {

// Days since 30 December 1899, the time of day as the fraction.
double DayNumber(const LocalDateTime& t) {
  // Days from the civil calendar (proleptic Gregorian), shifted so that
  // 1899-12-30 is day 0.
  const int y = t.month <= 2 ? t.year - 1 : t.year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (t.month + 9) % 12;
  const int doy = (153 * mp + 2) / 5 + t.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long days = static_cast<long>(era) * 146097 + doe - 693959;
  return static_cast<double>(days) + (t.hour * 3600 + t.minute * 60 + t.second) / 86400.0;
}

}  // namespace

std::string FormatPlayClock(const LocalDateTime& start, const LocalDateTime& now) {
  // A day count shown as a time of day: only the fraction counts, and for a
  // negative count (the local time went back) its magnitude.
  const double elapsed = DayNumber(now) - DayNumber(start);
  const long seconds = std::lround(std::fmod(std::fabs(elapsed), 1.0) * 86400.0) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace karvelo
