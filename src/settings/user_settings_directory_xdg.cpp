// The Windows edition defines UserSettingsDirectory with its platform adapter.
#ifndef _WIN32
#include <cstdlib>

#include "settings/settings_location.h"

namespace karvelo {

std::string UserSettingsDirectory() {
  return XdgSettingsDirectory(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace karvelo
#endif
