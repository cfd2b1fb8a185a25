#pragma once
#include <array>
#include <vector>

#include "engine/card.h"

namespace karvelo::test {

// Pays per coin as the machine's glass shows them: royal flush (with five coins;
// 250 below), straight flush, four of a kind, full house, flush, straight, three of
// a kind, two pair, jacks or better.
using PlainPays = std::array<int, 9>;
inline constexpr PlainPays kPlainNineSix{800, 50, 25, 9, 6, 4, 3, 2, 1};

// Jacks or Better pay per coin of five cards, written plainly and separately from the
// product's evaluator so that each checks the other.
int PlainPay(const std::vector<card>& five, int coins, const PlainPays& pays = kPlainNineSix);

// Expected return per coin of keeping `kept` and drawing the rest from the cards not
// in `dealt`, by playing out every possible draw one by one.
double BruteForceReturn(const Hand& dealt, const std::vector<card>& kept, int coins,
                        const PlainPays& pays = kPlainNineSix);

}  // namespace karvelo::test
