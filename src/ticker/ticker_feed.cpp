#include "ticker/ticker_feed.h"

#include <algorithm>
#include <iostream>

#include "ticker/ticker_failures.h"
#include "ticker/ticker_feed_parser.h"

namespace karvelo {

std::optional<std::string> FetchFeed(Downloader& downloader, const std::string& feedUrl) {
  DownloadResult download = downloader.Get(feedUrl, kMaxTickerFeedBytes);
  if (!download.ok) {
    std::clog << "karvelo: ticker feed " << feedUrl << " not used: " << download.error << "\n";
    return std::nullopt;
  }
  std::string& text = download.body;
  text.resize(std::min(text.find('\0'), text.size()));
  return std::move(text);
}

TickerFeedLoad LoadTickerFeed(Downloader& downloader, const std::string& feedUrl) {
  TickerFeedLoad load;
  const std::optional<std::string> text = FetchFeed(downloader, feedUrl);
  if (!text) {
    load.failure = kTickerDownloadFailed;
    return load;
  }
  ParseTickerFeed(*text, load.records);
  if (load.records.empty()) load.failure = kTickerFileEmpty;
  return load;
}

}  // namespace karvelo
