#pragma once
#include <string>

#include "settings/config.h"

namespace karvelo {

// The feed on the makers' site, used unless the settings file names another.
inline constexpr char kDefaultTickerFeedUrl[] = "https://www.karvelo.net/tickertext/ticker.txt";

// The feed address: key "TickerUrl:" of section "GENERAL" in the settings
// file, or the default. Only read, never written back, so the file carries it
// only when someone put it there (tests, or users of a mirror).
std::string TickerFeedUrl(const CConfig& config);

}  // namespace karvelo
