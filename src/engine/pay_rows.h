#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace karvelo {

// Jacks or Better pay rows: coins paid per coin bet, royal flush first: royal
// flush, straight flush, four of a kind, full house, flush, straight, three of
// a kind, two pair, jacks or better. The royal flush's figure is its pay at
// five coins; below five it pays kRoyalPerCoinBelowMax on every table.
inline constexpr int kPayRowLength = 9;
using PayRow = std::array<int32_t, kPayRowLength>;

inline constexpr int32_t kRoyalPerCoinBelowMax = 250;
inline constexpr int32_t kMaxPayPerCoin = 10000;  // keeps exact sums far from overflow

// A table known by its full-house and flush pays ("8/5").
struct NamedPayTable {
  std::string_view shortName;
  PayRow row;
};

// The named tables, best first; every table that names them (the settings'
// list, the practice table in process) takes them from here.
//                                                     RF   SF  4K FH Fl St 3K 2P JoB
inline constexpr std::array<NamedPayTable, 6> kNamedPayTables{{{"9/6", {800, 50, 25, 9, 6, 4, 3, 2, 1}},
                                                               {"9/5", {800, 50, 25, 9, 5, 4, 3, 2, 1}},
                                                               {"8/6", {800, 50, 25, 8, 6, 4, 3, 2, 1}},
                                                               {"8/5", {800, 50, 25, 8, 5, 4, 3, 2, 1}},
                                                               {"7/5", {800, 50, 25, 7, 5, 4, 3, 2, 1}},
                                                               {"6/5", {800, 50, 25, 6, 5, 4, 3, 2, 1}}}};

}  // namespace karvelo
