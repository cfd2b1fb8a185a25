// Feeds arbitrary bytes to the feed parser, then selects from whatever it found.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ticker/ticker_feed_parser.h"
#include "ticker/ticker_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  karvelo::TickerRecords records;
  karvelo::ParseTickerFeed(std::string_view(reinterpret_cast<const char*>(data), size), records);
  karvelo::BuildTickerText(records, {"ALL", "CASINO"}, 0, 1'700'000'000);
  return 0;
}
