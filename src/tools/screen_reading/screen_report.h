#pragma once
#include <ostream>

#include "platform/clock.h"
#include "platform/desktop.h"

namespace karvelo {

// Runs the game reader on the desktop until the game area is found or one full
// round of search phases has passed, and prints what it read: the window, the
// anchor and its search phase, the signature, the cards (held ones marked
// '*'), the bet and the token count. Returns 0 when the game area was found.
int ReportScreenReading(Desktop& desktop, Clock& clock, std::ostream& out);

}  // namespace karvelo
