#pragma once
#include <ostream>

#include "platform/clock.h"
#include "platform/desktop.h"

namespace karvelo {

// Looks for the game in every top-level window of the desktop, front to back,
// with the program's own window rules and reader, and prints each window it
// passed over with the reason, then what it read in the first one that shows
// the game: the window, the anchor and its search phase, the signature, the
// cards (held ones marked '*'), the bet and the token count. Returns 0 when a
// window shows the game.
int ReportScreenReading(Desktop& desktop, Clock& clock, std::ostream& out);

}  // namespace karvelo
