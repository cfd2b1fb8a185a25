#pragma once
#include "engine/card.h"

namespace karvelo {

// The three process-wide hands, cards in table order (left to right).
// liveHand: what is on the screen now; the card reader empties and refills it
//   on every read (UI thread).
// workHand: the decision step's copy of liveHand, taken only while no hold
//   computation runs; the hold worker reads it while engineBusy is set.
// evaluatedHand: the hand of the last started hold computation (UI thread).
extern Hand liveHand;
extern Hand workHand;
extern Hand evaluatedHand;

}  // namespace karvelo
