#include "app/play_clock.h"

#include <gtest/gtest.h>

namespace karvelo {
namespace {

struct ClockCase {
  const char* name;
  LocalDateTime start;
  LocalDateTime now;
  const char* text;
};

class PlayClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(PlayClockTest, FormatsElapsedTimeAsTimeOfDay) {
  EXPECT_EQ(FormatPlayClock(GetParam().start, GetParam().now), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayClockTest,
    ::testing::Values(
        ClockCase{"zero", {2024, 5, 1, 10, 0, 0}, {2024, 5, 1, 10, 0, 0}, "00:00:00"},
        ClockCase{"sixtyFiveSeconds", {2024, 5, 1, 10, 0, 0}, {2024, 5, 1, 10, 1, 5}, "00:01:05"},
        ClockCase{"acrossMidnight", {2024, 5, 1, 23, 59, 30}, {2024, 5, 2, 0, 0, 45}, "00:01:15"},
        ClockCase{"acrossYearEnd", {2023, 12, 31, 22, 0, 0}, {2024, 1, 1, 1, 30, 0}, "03:30:00"},
        ClockCase{"leapDay", {2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 11, 0, 0}, "23:00:00"},
        ClockCase{"hoursWrapAfterADay", {2024, 5, 1, 10, 0, 0}, {2024, 5, 2, 10, 0, 7}, "00:00:07"},
        ClockCase{"lastSecondOfADay", {2024, 5, 1, 0, 0, 0}, {2024, 5, 1, 23, 59, 59}, "23:59:59"},
        // The local time went back (daylight saving ended): the magnitude shows.
        ClockCase{"timeWentBack", {2024, 10, 27, 2, 50, 0}, {2024, 10, 27, 2, 0, 0}, "00:50:00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvelo
