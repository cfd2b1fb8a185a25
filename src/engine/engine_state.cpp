#include "engine/engine_state.h"

namespace karvelo {

std::atomic<bool> engineBusy{false};
AtomicPoint clickPoint{Point{-1, -1}};
std::string workSignature;
std::string lastSignature;
int32_t workBet = 0;
int32_t workStrategy = 0;
PayRow workPayRow = kNamedPayTables.front().row;
int32_t targetBet = 0;
uint32_t targetBetTime = 0;
bool targetBetDrawn = false;

}  // namespace karvelo
