#include "ticker/ticker_feed_address.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace karvelo {
namespace {

class TickerFeedAddress : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/karvelo-ticker-ini-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  CConfig ConfigWith(const std::string& content) {
    const std::string path = (dir_ / "Trenmor.ini").string();
    std::ofstream(path) << content;
    return CConfig(path);
  }

  std::filesystem::path dir_;
};

TEST_F(TickerFeedAddress, ComesFromTheGeneralSection) {
  EXPECT_EQ(TickerFeedUrl(ConfigWith("[GENERAL]\nAlwaysHint:=1\nTickerUrl:=https://127.0.0.1:8443/feed.txt\n")),
            "https://127.0.0.1:8443/feed.txt");
}

TEST_F(TickerFeedAddress, DefaultsToTheMakersSite) {
  EXPECT_EQ(TickerFeedUrl(ConfigWith("[SOUND]\nTickerUrl:=https://elsewhere/feed.txt\n")), kDefaultTickerFeedUrl);
  EXPECT_EQ(TickerFeedUrl(CConfig((dir_ / "missing.ini").string())), kDefaultTickerFeedUrl);
}

}  // namespace
}  // namespace karvelo
