#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/atomic_point.h"
#include "engine/pay_rows.h"

namespace karvelo {

// The decision step's process-wide state.
//
// Hand-over: while engineBusy is true the hold worker owns workHand and
// workSignature (it only reads them) and nobody else writes them. The worker
// stores clickPoint before it clears engineBusy (release); readers test
// engineBusy (acquire) before they read clickPoint.
extern std::atomic<bool> engineBusy;

// The next point to click in the game window; valid when both coordinates are
// 0 or more, (-1, -1) when there is none.
extern AtomicPoint clickPoint;

// UI thread only, except that the worker reads workSignature, workBet and
// workStrategy and workPayRow while busy.
extern std::string workSignature;  // the signature that belongs to workHand
extern std::string lastSignature;  // the signature of the last started computation
extern int32_t workBet;            // shownBet, taken with workHand
extern int32_t workStrategy;       // the settings' Strategy, taken with workHand
extern PayRow workPayRow;          // the settings' pay table, taken with workHand

// The "Random" bet mode's target (1..5), drawn on the first betting-phase call
// and again at a settled bet once 30 s have passed since targetBetTime.
extern int32_t targetBet;
extern uint32_t targetBetTime;
extern bool targetBetDrawn;

}  // namespace karvelo
