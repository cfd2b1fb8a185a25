#include "ticker/ticker_feed_parser.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "unit/ticker/ticker_test_support.h"

namespace karvelo {
namespace {

using test::FeedRecord;

std::string Record(const std::string& text) {
  return FeedRecord("1/1/2020 0:00", "12/31/2030 23:59", "60", "ALL", text);
}

struct GroupingCase {
  const char* name;
  std::string feed;
  bool complete;
  std::vector<std::string> texts;
};

class FeedGrouping : public testing::TestWithParam<GroupingCase> {};

TEST_P(FeedGrouping, YieldsTheRecordsInFileOrder) {
  const GroupingCase& c = GetParam();
  TickerRecords records;
  EXPECT_EQ(ParseTickerFeed(c.feed, records), c.complete);
  std::vector<std::string> texts;
  for (const TickerRecord& r : records) texts.push_back(r.text);
  EXPECT_EQ(texts, c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, FeedGrouping,
    testing::Values(
        GroupingCase{"TenLinesWithBlankLinesMakeTwoRecords",
                     "1/1/2020 0:00\n\n12/31/2030 23:59\r\n\r\n\n60\nALL\n\nfirst\n"
                     "1/1/2020 0:00\n12/31/2030 23:59\n\n\n60\nALL\nsecond\n",
                     true, {"first", "second"}},
        GroupingCase{"EightLinesMakeOneRecord", Record("only") + "1/1/2020 0:00\n12/31/2030 23:59\n60\n", true,
                     {"only"}},
        GroupingCase{"AnyMixOfCarriageReturnsAndLineFeeds",
                     "1/1/2020 0:00\r12/31/2030 23:59\n\r60\r\n\n\rALL\r\rmixed\n\r", true, {"mixed"}},
        GroupingCase{"LastLineWithoutLineBreak", "1/1/2020 0:00\n12/31/2030 23:59\n60\nALL\nx", true, {"x"}},
        GroupingCase{"EmptyFeed", "", true, {}},
        GroupingCase{"OnlyLineBreaks", "\r\n\r\n\n", true, {}},
        GroupingCase{"MalformedStartLineStopsParsing", Record("kept") + Record("lost").replace(0, 13, "1/1/2020"),
                     false, {"kept"}},
        GroupingCase{"MalformedEndLineStopsParsing",
                     Record("kept") + FeedRecord("1/1/2020 0:00", "12/31/2030", "60", "ALL", "lost") +
                         Record("after"),
                     false, {"kept"}},
        GroupingCase{"MalformedLineInTheDurationPlaceIsNoDate", FeedRecord("1/1/2020 0:00", "1/1/2020 0:00",
                                                                           "12/31/2030", "ALL", "kept"),
                     true, {"kept"}}),
    [](const testing::TestParamInfo<GroupingCase>& info) { return info.param.name; });

struct DateCase {
  const char* name;
  std::string line;
  int year, month, day, hour, minute;
};

class DateLine : public testing::TestWithParam<DateCase> {};

TEST_P(DateLine, ReadsDateAndTime) {
  const DateCase& c = GetParam();
  TickerRecords records;
  ASSERT_TRUE(ParseTickerFeed(FeedRecord(c.line, c.line, "1", "ALL", "m"), records));
  ASSERT_EQ(records.size(), 1u);
  for (const std::tm& when : {records[0].start, records[0].end}) {
    EXPECT_EQ(when.tm_year, c.year - 1900);
    EXPECT_EQ(when.tm_mon, c.month - 1);
    EXPECT_EQ(when.tm_mday, c.day);
    EXPECT_EQ(when.tm_hour, c.hour);
    EXPECT_EQ(when.tm_min, c.minute);
    EXPECT_EQ(when.tm_sec, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DateLine,
    testing::Values(DateCase{"BlankAndPm", "12/24/2019 6:30 PM", 2019, 12, 24, 18, 30},
                    DateCase{"DashAnd24Hour", "12/24/2019-18:30", 2019, 12, 24, 18, 30},
                    DateCase{"LowerCasePmIsNotRecognised", "12/24/2019 6:30 pm", 2019, 12, 24, 6, 30},
                    DateCase{"Am", "12/24/2019 6:30 AM", 2019, 12, 24, 6, 30},
                    DateCase{"PmWithoutBlank", "12/24/2019 6:30PM", 2019, 12, 24, 18, 30},
                    DateCase{"NoonPmBecomesHour24", "1/2/2020 12:00 PM", 2020, 1, 2, 24, 0},
                    DateCase{"BlanksAndDashesBeforeTheTime", "3/4/2021 - -  7:05", 2021, 3, 4, 7, 5},
                    DateCase{"BlankTakesPrecedenceOverDash", "3/4/2021-junk 8:15", 2021, 3, 4, 8, 15},
                    DateCase{"MBeforeTheTimeIsNotLookedAt", "3/4/2021PM 8:15", 2021, 3, 4, 8, 15},
                    DateCase{"UnmatchedTimeReadsAsZero", "3/4/2021 later", 2021, 3, 4, 0, 0},
                    DateCase{"UnmatchedTimeWithPm", "3/4/2021 PM", 2021, 3, 4, 12, 0}),
    [](const testing::TestParamInfo<DateCase>& info) { return info.param.name; });

struct DurationCase {
  const char* name;
  std::string line;
  int duration;
};

class DurationLine : public testing::TestWithParam<DurationCase> {};

TEST_P(DurationLine, ReadsLikeTheStandardConversion) {
  TickerRecords records;
  ASSERT_TRUE(ParseTickerFeed(FeedRecord("1/1/2020 0:00", "1/1/2020 0:00", GetParam().line, "ALL", "m"), records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].duration, GetParam().duration);
}

INSTANTIATE_TEST_SUITE_P(Forms, DurationLine,
                         testing::Values(DurationCase{"Plain", "45", 45},
                                         DurationCase{"LeadingBlanksAndTrailingText", "  \t12 seconds", 12},
                                         DurationCase{"Signs", "-5", -5}, DurationCase{"Plus", "+7", 7},
                                         DurationCase{"NoDigits", "soon", 0},
                                         DurationCase{"TooLargeSaturates", "99999999999999", INT_MAX},
                                         DurationCase{"TooSmallSaturates", "-99999999999999", INT_MIN}),
                         [](const testing::TestParamInfo<DurationCase>& info) { return info.param.name; });

TEST(FeedParser, TagAndTextAreWholeLines) {
  TickerRecords records;
  ASSERT_TRUE(ParseTickerFeed(FeedRecord("1/1/2020 0:00", "1/1/2020 0:00", "1", " casino ", " Big news, today! "),
                              records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].tag, " casino ");
  EXPECT_EQ(records[0].text, " Big news, today! ");
}

TEST(FeedParser, AppendsToTheRecordsAlreadyInTheList) {
  TickerRecords records(1);
  ASSERT_TRUE(ParseTickerFeed(Record("new"), records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].text, "new");
}

}  // namespace
}  // namespace karvelo
