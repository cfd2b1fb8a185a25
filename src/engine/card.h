#pragma once
#include <cstdint>
#include <vector>

namespace karvelo {

// One card as read from the host game's table.
// Suits: 1 clubs, 2 spades, 3 hearts, 4 diamonds, 0 not recognised.
// Ranks: 2..10, 11 jack, 12 queen, 13 king, 14 ace, 0 not read.
struct card {
  int32_t x = -1;  // click point in game-window coordinates
  int32_t y = -1;
  bool held = false;
  int32_t suit = 0;
  int32_t rank = 0;

  card() = default;
  card(int32_t rank_, int32_t suit_, bool held_ = false) : held(held_), suit(suit_), rank(rank_) {}
  card(const card&) = default;
  card& operator=(const card&) = default;
  virtual ~card() = default;
};

using Hand = std::vector<card>;

}  // namespace karvelo
