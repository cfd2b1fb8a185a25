#pragma once
#include <string>

namespace karvelo {

// The instructions page travels inside the program (res/help/index.html). To
// be opened by the desktop's browser it is written out as "index.html" in
// HelpPageDirectory(); returns its path, or empty when it cannot be written.
std::string WriteHelpPage();

// The user's folder for it (defined once per platform): "karvelo/help" under
// $XDG_CACHE_HOME or ~/.cache on Linux, "%LOCALAPPDATA%\Karvelo\help" on
// Windows; empty without a usable one.
std::string HelpPageDirectory();

// The Linux rule with the variables passed in; null pointers stand for unset
// variables, and relative paths count as unset.
std::string XdgHelpPageDirectory(const char* xdgCacheHome, const char* home);

}  // namespace karvelo
