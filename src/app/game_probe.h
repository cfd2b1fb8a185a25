#pragma once
#include "platform/clock.h"
#include "platform/desktop.h"

namespace karvelo {

// True when one of the desktop's windows shows the game now: the window that
// the reader would choose holds the game's anchor art in any search region.
// Looks only: no browser gets Ctrl+0 and no window is raised.
bool ShowsGame(Desktop& desktop, Clock& clock);

}  // namespace karvelo
