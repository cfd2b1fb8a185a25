#pragma once
#include <string>

#include "engine/card.h"

namespace karvelo {

// The report's cards: "cards:" and each card as its rank and suit letters,
// '?' standing for the part that was not read, a held card marked '*'; then,
// when any part was not read, a "not read:" line that says for each such card
// whether its rank, its suit or both were not read. Each line ends in '\n'.
std::string CardsReport(const Hand& hand);

}  // namespace karvelo
