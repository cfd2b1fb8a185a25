#pragma once
#include <span>
#include <string_view>

namespace karvelo {

// karvelo-inspect FILE.png: what the game reader sees in a screenshot.
int RunReadFileMode(std::span<char*> args);
inline constexpr std::string_view kReadFileUsage = "FILE.png";

// karvelo-inspect --live: what it sees on the screen now.
int RunLiveMode(std::span<char*> args);
inline constexpr std::string_view kLiveModeUsage = "";

}  // namespace karvelo
