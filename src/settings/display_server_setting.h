#pragma once
#include <cstdint>
#include <string>

#include "settings/config.h"

namespace karvelo {

// Which windowing system Karvelo reads the game through on Linux, from
// DisplayServer:= in [GENERAL]: 0 chooses at start, 1 always X11, 2 always the
// Wayland session. Only the INI file sets it (the Options dialog does not
// show it); it is read once at start, since the desktop adapter lives for the
// whole run.
enum class DisplayServerMode : int32_t { Auto = 0, X11 = 1, Wayland = 2 };

// A missing key or a value other than 0, 1 or 2 reads as Auto.
DisplayServerMode LoadDisplayServerMode(const CConfig& config);

// The restore token of the Wayland screen-sharing permission the user gave
// (ScreenCastToken:= in [GENERAL]), with which the next session starts without
// the share dialog; empty when none was given yet. Stored by Karvelo itself
// each time a session starts, since the desktop issues a new one every time.
std::string LoadScreenCastToken(const CConfig& config);
SaveResult StoreScreenCastToken(const CConfig& config, const std::string& token);

}  // namespace karvelo
