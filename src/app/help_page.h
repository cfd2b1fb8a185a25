#pragma once
#include <string>

namespace karvelo {

// The instructions page travels inside the program (res/help/index.html). To
// be opened by the desktop's browser it is written out as a file:
// "karvelo/help/index.html" under $XDG_CACHE_HOME, else ~/.cache; returns
// its path, or empty when it cannot be written.
std::string WriteHelpPage();

// The directory for it; empty without a usable cache or home directory.
std::string HelpPageDirectory(const char* xdgCacheHome, const char* home);

}  // namespace karvelo
