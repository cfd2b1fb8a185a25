#include "ticker/ticker_feed_address.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace karvelo {
namespace {

class TickerFeedAddress : public testing::Test {
 protected:
  CConfig ConfigWith(const std::string& content) {
    const std::string path = dir_.File("Trenmor.ini");
    std::ofstream(path) << content;
    return CConfig(path);
  }

  const test::TempDir dir_{"karvelo-ticker-ini"};
};

TEST_F(TickerFeedAddress, ComesFromTheGeneralSection) {
  EXPECT_EQ(TickerFeedUrl(ConfigWith("[GENERAL]\nAlwaysHint:=1\nTickerUrl:=https://127.0.0.1:8443/feed.txt\n")),
            "https://127.0.0.1:8443/feed.txt");
}

TEST_F(TickerFeedAddress, DefaultsToTheMakersSite) {
  EXPECT_EQ(TickerFeedUrl(ConfigWith("[SOUND]\nTickerUrl:=https://elsewhere/feed.txt\n")), kDefaultTickerFeedUrl);
  EXPECT_EQ(TickerFeedUrl(CConfig(dir_.File("missing.ini"))), kDefaultTickerFeedUrl);
}

}  // namespace
}  // namespace karvelo
