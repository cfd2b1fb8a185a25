// The ticker fetching its feed from a real HTTPS server on 127.0.0.1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "integration/ticker_https/https_feed_server.h"
#include "platform/posix/curl_downloader.h"
#include "ticker/status_bar_ticker.h"
#include "ticker/ticker_failures.h"
#include "ticker/ticker_feed.h"
#include "unit/ticker/ticker_test_support.h"

namespace karvelo {
namespace {

using FeedState = StatusBarTicker::FeedState;

const std::string kFeed =
    "1/1/2020 0:00\r\n1/1/2040 0:00\r\n30\r\nALL\r\nFirst message\r\n"
    "1/1/2020 0:00\r\n1/1/2040 0:00\r\n30\r\nCASINO\r\nSecond message";
const std::string kOversized(kMaxTickerFeedBytes + 1, 'x');

class TickerHttps : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.running()) << "the HTTPS test server did not start";
    server_.WriteFile("tickertext/ticker.txt", kFeed);
    server_.WriteFile("tickertext/oversized.txt", kOversized);
  }

  std::shared_ptr<Downloader> Trusting() const {
    return std::make_shared<CurlDownloader>(CurlDownloaderOptions{server_.certificateFile()});
  }

  void Start(const std::string& url, std::shared_ptr<Downloader> downloader) {
    ticker_.Configure(1010, url, {"ALL", "CASINO"}, 0xFFFFFF, 0xFF0000);
    ticker_.Start(std::move(downloader));
  }

  FeedState WaitForFeed() { return test::WaitForFeed(ticker_); }

  test::HttpsFeedServer server_;
  StatusBarTicker ticker_;
};

TEST_F(TickerHttps, FetchesAndParsesTheFeed) {
  Start(server_.Url("/tickertext/ticker.txt"), Trusting());
  ASSERT_EQ(WaitForFeed(), FeedState::Ready);
  const TickerRecords records = ticker_.TakeRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].text, "First message");
  EXPECT_EQ(records[1].text, "Second message");
  EXPECT_EQ(ticker_.lastError(), "");
}

TEST_F(TickerHttps, SlowServerDoesNotHoldTheCallerUp) {
  Start(server_.Url("/held/tickertext/ticker.txt"), Trusting());
  // The server holds its answer until released, so the fetch cannot be done yet:
  // starting and polling returned without waiting for it.
  EXPECT_EQ(ticker_.PollFeed(), FeedState::Fetching);
  EXPECT_EQ(ticker_.PollFeed(), FeedState::Fetching);
  server_.ReleaseHeldAnswers();
  ASSERT_EQ(WaitForFeed(), FeedState::Ready);
  EXPECT_EQ(ticker_.TakeRecords().size(), 2u);
}

struct FailureCase {
  const char* name;
  std::string path;
  bool trustServer;
};

class TickerHttpsFailure : public TickerHttps, public testing::WithParamInterface<FailureCase> {};

TEST_P(TickerHttpsFailure, LeavesTheDownloadFailure) {
  Start(server_.Url(GetParam().path),
        GetParam().trustServer ? Trusting() : std::make_shared<CurlDownloader>());
  EXPECT_EQ(WaitForFeed(), FeedState::Failed);
  EXPECT_EQ(ticker_.lastError(), kTickerDownloadFailed);
  EXPECT_TRUE(ticker_.TakeRecords().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Servers, TickerHttpsFailure,
    testing::Values(FailureCase{"NotFound", "/tickertext/missing.txt", true},
                    FailureCase{"UntrustedCertificate", "/tickertext/ticker.txt", false},
                    FailureCase{"OversizedWithLength", "/tickertext/oversized.txt", true},
                    FailureCase{"OversizedWithoutLength", "/unsized/tickertext/oversized.txt", true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(TickerHttps, ConnectionRefusedLeavesTheDownloadFailure) {
  Start("https://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/tickertext/ticker.txt", Trusting());
  EXPECT_EQ(WaitForFeed(), FeedState::Failed);
  EXPECT_EQ(ticker_.lastError(), kTickerDownloadFailed);
}

struct RefusalCase {
  const char* name;
  std::string url;
  bool trustServer;
  const char* reason;
};

// The downloader itself: what it refuses and why.
TEST_F(TickerHttps, DownloaderRefusesWhatItCannotVerify) {
  const RefusalCase cases[] = {
      {"untrusted certificate", server_.Url("/tickertext/ticker.txt"), false, "certificate"},
      {"certificate for another host name", server_.Url("/tickertext/ticker.txt", "localhost"), true, "certificate"},
      {"plain HTTP", "http://127.0.0.1:1/tickertext/ticker.txt", true, "http"},
  };
  CurlDownloader untrusting;
  const std::shared_ptr<Downloader> trusting = Trusting();
  for (const RefusalCase& c : cases) {
    Downloader& downloader = c.trustServer ? *trusting : untrusting;
    const DownloadResult result = downloader.Get(c.url, kMaxTickerFeedBytes);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.body, "") << c.name;
    EXPECT_THAT(result.error, testing::HasSubstr(c.reason)) << c.name;
  }
}

TEST_F(TickerHttps, DownloaderReportsTheSizeLimit) {
  const DownloadResult result =
      Trusting()->Get(server_.Url("/unsized/tickertext/oversized.txt"), kMaxTickerFeedBytes);
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(result.error, testing::HasSubstr("larger than"));
}

}  // namespace
}  // namespace karvelo
