#pragma once
#include "command_line.h"

namespace karvelo {

// --ev HAND [--pay TABLE]: the exact expected return of each of the 32 holds of the hand under the table (9/6
// Jacks or Better by default) with the maximum bet, best first, with the rule strategy's hold marked
// "*"; when cards marked as already held are not part of it, the hold they lead to in
// play (the strategy never releases a card) is marked "+".
// Returns 2 when the hand is malformed, else 0.
int RunExpectedReturns(const CommandLine& line);

}  // namespace karvelo
