#pragma once
#include <vector>

#include "engine/card.h"

namespace karvelo::test {

// Jacks or Better pay per coin of five cards, written plainly and separately from the
// product's evaluator so that each checks the other.
int PlainPay(const std::vector<card>& five, int coins);

// Expected return of keeping `kept` and drawing the rest from the cards not in `dealt`,
// by playing out every possible draw one by one.
double BruteForceReturn(const Hand& dealt, const std::vector<card>& kept, int coins);

}  // namespace karvelo::test
