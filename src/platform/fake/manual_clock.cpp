#include "platform/fake/manual_clock.h"

namespace karvelo {

// Wraps at 2^32 like the real tick.
void ManualClock::Advance(uint32_t ms) { tick_ += ms; }

}  // namespace karvelo
