#pragma once

namespace karvelo {

// Template pictures of the host game's artwork, by resource number
// (res/templates/<number>.png), compared pixel for pixel.
inline constexpr int IDB_ANCHOR_A = 998;         // 7 x 23, primary anchor
inline constexpr int IDB_ANCHOR_B = 997;         // 6 x 25, primary anchor
inline constexpr int IDB_ANCHOR_C = 996;         // 7 x 25, primary anchor
inline constexpr int IDB_CORNER_LARGE = 157;     // 13 x 13, fallback anchor
inline constexpr int IDB_CORNER_SMALL = 175;     // 11 x 11, fallback anchor
inline constexpr int IDB_CAPTION_BET_ONE = 166;  // 39 x 7
inline constexpr int IDB_CAPTION_BET_MAX = 167;  // 39 x 7
inline constexpr int IDB_CAPTION_DRAW = 168;     // 25 x 7
inline constexpr int IDB_CAPTION_DEAL = 169;     // 23 x 7
inline constexpr int IDB_SUIT_DIAMONDS = 170;    // 11 x 11
inline constexpr int IDB_SUIT_HEARTS = 171;
inline constexpr int IDB_SUIT_CLUBS = 172;
inline constexpr int IDB_SUIT_SPADES = 173;
inline constexpr int IDB_HELD = 174;  // 19 x 11, piece of the hold label

}  // namespace karvelo
