#include "ticker/status_bar_ticker.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "ticker/ticker_failures.h"
#include "ticker/ticker_feed.h"
#include "unit/ticker/ticker_test_support.h"

namespace karvelo {
namespace {

using test::CannedDownloader;
using test::FeedRecord;
using test::Served;
using test::WaitForFeed;
using namespace std::string_literals;

DownloadResult Refused() { return {false, 404, "", "HTTP status 404"}; }

const std::string kRecord = FeedRecord("1/1/2020 0:00", "1/1/2040 0:00", "30", "ALL", "hello");

TEST(FetchFeed, AsksForTheFeedWithTheSizeLimit) {
  CannedDownloader downloader(Served(kRecord));
  EXPECT_EQ(FetchFeed(downloader, "https://example.test/tickertext/ticker.txt"), kRecord);
  EXPECT_EQ(downloader.url_, "https://example.test/tickertext/ticker.txt");
  EXPECT_EQ(downloader.maxBytes_, kMaxTickerFeedBytes);
}

TEST(FetchFeed, AFeedOverTheLimitIsRefusedWithTheReasonLogged) {
  EXPECT_EQ(kMaxTickerFeedBytes, 64u * 1024);
  CannedDownloader downloader({false, 200, "", "response larger than 65536 bytes"});
  std::ostringstream log;
  std::streambuf* const saved = std::clog.rdbuf(log.rdbuf());
  const TickerFeedLoad load = LoadTickerFeed(downloader, "https://example.test/tickertext/ticker.txt");
  std::clog.rdbuf(saved);
  EXPECT_EQ(load.failure, kTickerDownloadFailed);
  EXPECT_EQ(log.str(),
            "karvelo: ticker feed https://example.test/tickertext/ticker.txt not used: response larger than 65536 "
            "bytes\n");
}

TEST(FetchFeed, ReadsUpToTheFirstZeroByte) {
  CannedDownloader downloader(Served(kRecord + "\0"s + FeedRecord("1/1/2020 0:00", "1/1/2040 0:00", "30", "ALL", "hidden")));
  const TickerFeedLoad load = LoadTickerFeed(downloader, "u");
  ASSERT_EQ(load.records.size(), 1u);
  EXPECT_EQ(load.records[0].text, "hello");
}

struct LoadCase {
  const char* name;
  DownloadResult download;
  std::string failure;
  size_t records;
};

class LoadFeed : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadFeed, GivesRecordsOrTheFailureText) {
  CannedDownloader downloader(GetParam().download);
  const TickerFeedLoad load = LoadTickerFeed(downloader, "u");
  EXPECT_EQ(load.failure, GetParam().failure);
  EXPECT_EQ(load.records.size(), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LoadFeed,
    testing::Values(LoadCase{"Records", Served(kRecord + kRecord), "", 2},
                    LoadCase{"DownloadFails", Refused(), kTickerDownloadFailed, 0},
                    LoadCase{"NoCompleteRecord", Served("1/1/2020 0:00\n1/1/2040 0:00\n30\nALL\n"), kTickerFileEmpty, 0},
                    LoadCase{"ZeroByteFirst", Served("\0"s + kRecord), kTickerFileEmpty, 0},
                    LoadCase{"MalformedFirstDateLine", Served("soon\n" + kRecord), kTickerFileEmpty, 0}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(StatusBarTicker, FetchesOnItsThreadAndHandsTheRecordsOver) {
  StatusBarTicker ticker;
  ticker.Configure(1010, "https://example.test/feed", {"ALL"}, 0xFFFFFF, 0xFF0000);
  EXPECT_EQ(ticker.PollFeed(), StatusBarTicker::FeedState::NotStarted);
  ticker.Start(std::make_shared<CannedDownloader>(Served(kRecord)));
  ASSERT_EQ(WaitForFeed(ticker), StatusBarTicker::FeedState::Ready);
  const TickerRecords records = ticker.TakeRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, "hello");
  EXPECT_EQ(ticker.lastError(), "");
}

TEST(StatusBarTicker, FailureLeavesItsText) {
  StatusBarTicker ticker;
  ticker.Configure(1010, "https://example.test/feed", {"ALL"}, 0xFFFFFF, 0xFF0000);
  ticker.Start(std::make_shared<CannedDownloader>(Refused()));
  EXPECT_EQ(WaitForFeed(ticker), StatusBarTicker::FeedState::Failed);
  EXPECT_EQ(ticker.lastError(), kTickerDownloadFailed);
  EXPECT_TRUE(ticker.TakeRecords().empty());
}

TEST(StatusBarTicker, ConfigureEmptiesLastError) {
  StatusBarTicker ticker;
  ticker.Fail(kTickerWindowFailed);
  ticker.Configure(7, "https://example.test/feed", {"A", "B"}, 1, 2);
  EXPECT_EQ(ticker.lastError(), "");
  EXPECT_EQ(ticker.statusControlId(), 7);
  EXPECT_EQ(ticker.tags(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace karvelo
