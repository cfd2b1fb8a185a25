#pragma once
#include <cstdint>

#include "engine/atomic_point.h"
#include "platform/geometry.h"

namespace karvelo {

// What the game screen reader hands the engine beside liveHand, in game-window
// coordinates. All are written on the UI thread. dealPoint is also read by the
// hold worker, so it is atomic; it stays (0, 0) until the game area is first
// found. shownBet is the bet per line read from the screen, 0 when unread.
extern AtomicPoint dealPoint;
extern Point betOnePoint;
extern Point betMaxPoint;
extern int32_t shownBet;

}  // namespace karvelo
