#include "live_screen.h"

#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_desktop.h"

namespace karvelo {

std::unique_ptr<Desktop> OpenLiveDesktop() { return std::make_unique<Win32Desktop>(); }

std::unique_ptr<Clock> OpenSystemClock() { return std::make_unique<Win32Clock>(); }

}  // namespace karvelo
