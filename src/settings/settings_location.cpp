#include "settings/settings_location.h"

#include <unistd.h>

#include <cstdlib>

#include "settings/paths.h"

namespace karvelo {

std::string SettingsFilePath() {
  const std::string moduleDirectory = GetModuleDirectory();
  const bool writable = !moduleDirectory.empty() && access(moduleDirectory.c_str(), W_OK) == 0;
  return ChooseSettingsFile(moduleDirectory, writable, std::getenv("XDG_CONFIG_HOME"),
                            std::getenv("HOME"));
}

std::string ChooseSettingsFile(const std::string& moduleDirectory, bool moduleDirectoryWritable,
                               const char* xdgConfigHome, const char* home) {
  if (moduleDirectoryWritable) return MakeAbsolutePath(moduleDirectory, kSettingsFileName);
  std::string configHome;
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
    configHome = xdgConfigHome;
  } else if (home != nullptr && home[0] == '/') {
    configHome = MakeAbsolutePath(home, ".config");
  } else {
    return MakeAbsolutePath(moduleDirectory, kSettingsFileName);
  }
  return MakeAbsolutePath(MakeAbsolutePath(configHome, "karvelo"), kSettingsFileName);
}

}  // namespace karvelo
