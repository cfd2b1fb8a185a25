// The Windows edition defines HelpPageDirectory with its platform adapter.
#ifndef _WIN32
#include <cstdlib>

#include "app/help_page.h"

namespace karvelo {

std::string HelpPageDirectory() { return XdgHelpPageDirectory(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")); }

}  // namespace karvelo
#endif
