#pragma once
#include <optional>
#include <string>

#include "game.h"

namespace karvelo::practice {

// Table states that show one thing on purpose, for cutting templates and
// sampling glyphs from rendered frames. Every one is a betting-phase state
// after one finished hand unless it says otherwise.

// "betting" (the opening state: card backs, every betting caption), "hold"
// (a dealt hand, DRAW shown, nothing held), "held" (the same with card 0 held),
// "clubs", "spades", "hearts", "diamonds" (card 0 of that suit). Nothing for
// any other name.
std::optional<TableState> ShowcaseState(const std::string& shows);

// Card 0 shows `card`; the other cards are fixed fillers of other ranks.
TableState ShowingCard(int card);
// The token count and the bet shown; every other part as after one hand.
TableState ShowingNumbers(int tokens, int bet);

}  // namespace karvelo::practice
