#include "live_screen.h"

#include "platform/posix/system_clock.h"

namespace karvelo {

// A build without a desktop adapter (e.g. without X11) reads screenshots only.
std::unique_ptr<Desktop> OpenLiveDesktop() { return nullptr; }

std::unique_ptr<Clock> OpenSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace karvelo
