#include "live_screen.h"

#include "platform/posix/system_clock.h"
#include "platform/x11/x11_desktop.h"

namespace karvelo {

std::unique_ptr<Desktop> OpenLiveDesktop() { return std::make_unique<X11Desktop>(); }

std::unique_ptr<Clock> OpenSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace karvelo
