#include "ticker/ticker_feed_address.h"

namespace karvelo {

std::string TickerFeedUrl(const CConfig& config) {
  return config.ReadString("GENERAL", "TickerUrl:", kDefaultTickerFeedUrl);
}

}  // namespace karvelo
