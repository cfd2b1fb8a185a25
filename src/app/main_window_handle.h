#pragma once
#include "platform/desktop.h"

namespace karvelo {

// The main window's desktop identifier, stored while it initialises; window
// discovery never chooses it as the game window. 0 until then.
extern WindowId mainWindowHandle;

}  // namespace karvelo
