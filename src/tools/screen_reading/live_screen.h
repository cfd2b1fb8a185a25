#pragma once
#include <memory>

#include "platform/clock.h"
#include "platform/desktop.h"

namespace karvelo {

// The system this tool runs on, from the desktop adapter the build has: one
// live_screen_<adapter>.cpp per adapter, chosen by CMakeLists.txt.

// The screen now, for --live; nullptr when this build has no desktop adapter.
// A desktop that is not Available() says why in UnavailableReason().
std::unique_ptr<Desktop> OpenLiveDesktop();

// The system's clock.
std::unique_ptr<Clock> OpenSystemClock();

}  // namespace karvelo
