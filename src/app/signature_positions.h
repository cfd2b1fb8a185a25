#pragma once
#include <cstddef>
#include <string>

namespace karvelo {

// Position of the betting-phase mark in the screen-state signature: 'X' when
// the last hand is over and the game waits for the next bet.
inline constexpr size_t kBetPhasePosition = 13;

inline bool IsBetPhase(const std::string& signature) {
  return signature.size() > kBetPhasePosition && signature[kBetPhasePosition] == 'X';
}

}  // namespace karvelo
