#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/downloader.h"
#include "ticker/ticker_record.h"

namespace karvelo {

// A feed is a few short messages; anything larger is refused like a failed
// download, before the strip would have to scroll through it.
inline constexpr size_t kMaxTickerFeedBytes = 64 * 1024;

// Downloads the feed and returns its text up to the first zero byte, if any.
// Nothing when the download fails or the feed is larger than the limit; the
// reason then goes to the log (standard error).
std::optional<std::string> FetchFeed(Downloader& downloader, const std::string& feedUrl);

// The outcome of fetching and parsing the feed: the records, or the failure
// text when there are none.
struct TickerFeedLoad {
  TickerRecords records;
  std::string failure;
};

// Fetches and parses the feed (blocking; the ticker runs it on its own thread).
TickerFeedLoad LoadTickerFeed(Downloader& downloader, const std::string& feedUrl);

}  // namespace karvelo
