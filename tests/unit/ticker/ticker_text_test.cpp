#include "ticker/ticker_text.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "support/scoped_environment.h"
#include "ticker/ticker_feed_parser.h"
#include "unit/ticker/ticker_test_support.h"

namespace karvelo {
namespace {

using test::FeedRecord;
using test::LocalTime;

const std::vector<std::string> kTags = {"ALL", "JACKSORBETTERPOKER", "CASINO", "ZARN"};

TickerRecords Parse(const std::string& feed) {
  TickerRecords records;
  EXPECT_TRUE(ParseTickerFeed(feed, records));
  return records;
}

struct SelectionCase {
  const char* name;
  std::string feed;
  int secondsCount;
  std::time_t now;
  std::string text;
};

class Selection : public testing::TestWithParam<SelectionCase> {};

TEST_P(Selection, ShowsTheMessagesDueNow) {
  const SelectionCase& c = GetParam();
  EXPECT_EQ(BuildTickerText(Parse(c.feed), kTags, c.secondsCount, c.now), c.text);
}

const std::time_t kNoon = LocalTime(2024, 3, 10, 12, 0);

std::string Current(const std::string& duration, const std::string& tag, const std::string& text) {
  return FeedRecord("3/1/2024 8:00", "3/20/2024 8:00 PM", duration, tag, text);
}

const std::string kTwoCurrent = Current("60", "ALL", "A") + Current("5", "ALL", "B");
const std::string kWindow = FeedRecord("3/10/2024 11:00 AM", "3/10/2024 1:00 PM", "60", "ALL", "W");

INSTANTIATE_TEST_SUITE_P(
    Feeds, Selection,
    testing::Values(
        SelectionCase{"BothWhileBelowShorterDuration", kTwoCurrent, 4, kNoon, "A ... B"},
        SelectionCase{"LongerAloneFromShorterDuration", kTwoCurrent, 5, kNoon, "A"},
        SelectionCase{"LongerAloneUpToItsLastSecond", kTwoCurrent, 59, kNoon, "A"},
        SelectionCase{"NothingOnceAllDurationsRanOut", kTwoCurrent, 60, kNoon, ""},
        SelectionCase{"FirstShownMessageHasNoSeparator", Current("1", "ALL", "gone") + kTwoCurrent, 3, kNoon,
                      "A ... B"},
        SelectionCase{"TagsAreCaseSensitive",
                      Current("9", "casino", "lower") + Current("9", "CASINO", "upper") +
                          Current("9", "OTHER", "other") + Current("9", "ZARN", "zarn"),
                      0, kNoon, "upper ... zarn"},
        SelectionCase{"WindowStartIsInclusive", kWindow, 0, LocalTime(2024, 3, 10, 11, 0), "W"},
        SelectionCase{"WindowEndIsInclusive", kWindow, 0, LocalTime(2024, 3, 10, 13, 0), "W"},
        SelectionCase{"NotBeforeStart", kWindow, 0, LocalTime(2024, 3, 10, 10, 59, 59), ""},
        SelectionCase{"NotAfterEnd", kWindow, 0, LocalTime(2024, 3, 10, 13, 0, 1), ""},
        SelectionCase{"EndAlreadyPastWhateverTheDuration",
                      FeedRecord("1/1/2020 0:00", "1/2/2020 0:00", "999999", "ALL", "old"), 0, kNoon, ""},
        SelectionCase{"StartStillAheadWhateverTheDuration",
                      FeedRecord("1/1/2030 0:00", "1/2/2030 0:00", "999999", "ALL", "new"), 0, kNoon, ""},
        SelectionCase{"NoonPmIsMidnightOfTheNextDay",
                      FeedRecord("3/9/2024 12:00 PM", "3/20/2024 0:00", "9", "ALL", "late"), 0,
                      LocalTime(2024, 3, 9, 23, 59), ""}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return info.param.name; });

// Feed times are the author's wall-clock times: a summer date means summer time.
// The zone is written as a rule (Central European time), which the C runtimes
// of both systems read.
TEST(Selection, SummerTimesAreWallClockTimes) {
  test::SetEnvironment("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  tzset();
  const std::string feed = FeedRecord("7/1/2024 12:00", "7/1/2024 13:00", "9", "ALL", "summer");
  EXPECT_EQ(BuildTickerText(Parse(feed), kTags, 0, LocalTime(2024, 7, 1, 12, 30)), "summer");
  EXPECT_EQ(BuildTickerText(Parse(feed), kTags, 0, LocalTime(2024, 7, 1, 13, 30)), "");
  test::SetEnvironment("TZ", std::nullopt);
  tzset();
}

}  // namespace
}  // namespace karvelo
