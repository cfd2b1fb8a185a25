#pragma once
#include <string_view>

namespace karvelo {

// Positions of the screen-state signature (20 characters, 'X' where the
// control is shown, '.' elsewhere).
inline constexpr int SIG_BET_PHASE = 13;
inline constexpr int SIG_DEAL = 14;
inline constexpr int SIG_DRAW = 15;
inline constexpr int SIG_BET_MAX = 16;
inline constexpr int SIG_BET_ONE = 17;

// True when the signature shows 'X' at position; a signature too short to
// reach the position shows nothing there.
inline bool SignatureShows(std::string_view signature, int position) {
  return static_cast<size_t>(position) < signature.size() && signature[position] == 'X';
}

}  // namespace karvelo
