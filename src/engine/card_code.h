#pragma once
#include <array>
#include <optional>

#include "engine/card.h"

namespace karvelo {

// A card of the 52-card deck as one number 0..51: (rank - 2) * 4 + (suit - 1).
// Codes order the deck by rank first, which the analysis tables rely on.
using CardCode = int;
constexpr int kDeckSize = 52;
constexpr int kSuitCount = 4;
constexpr int kHandSize = 5;

using HandCodes = std::array<CardCode, kHandSize>;

constexpr int RankIndex(CardCode code) { return code >> 2; }  // 0 = two .. 12 = ace
constexpr int SuitIndex(CardCode code) { return code & 3; }   // 0 = clubs .. 3 = diamonds

// The code of a card, or nothing when its rank or suit was not read.
std::optional<CardCode> CodeOfCard(const card& c);
card CardOfCode(CardCode code);

// The five codes in hand order, or nothing unless the hand is five distinct, fully read cards.
std::optional<HandCodes> CodesOfHand(const Hand& hand);

}  // namespace karvelo
