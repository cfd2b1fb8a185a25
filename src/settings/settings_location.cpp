#include "settings/settings_location.h"

#include <filesystem>

#include "settings/paths.h"
#include "settings/settings_file_io.h"

namespace karvelo {
namespace {

std::string FileIn(const std::string& directory, const char* name) {
  return (std::filesystem::path(directory) / name).string();
}

}  // namespace

SettingsFiles ChooseSettingsFiles(const std::string& moduleDirectory, bool moduleDirectoryWritable,
                                  const std::string& userDirectory, bool userFileExists) {
  const std::string beside = FileIn(moduleDirectory, kSettingsFileName);
  if (moduleDirectoryWritable || userDirectory.empty()) return {beside, beside};
  const std::string own = FileIn(userDirectory, kSettingsFileName);
  return {userFileExists ? own : beside, own};
}

SettingsFiles LocateSettingsFiles(const std::string& moduleDirectory, const std::string& userDirectory) {
  std::error_code ignored;
  const bool userFileExists =
      !userDirectory.empty() && std::filesystem::exists(FileIn(userDirectory, kSettingsFileName), ignored);
  return ChooseSettingsFiles(moduleDirectory, !moduleDirectory.empty() && DirectoryTakesNewFiles(moduleDirectory),
                             userDirectory, userFileExists);
}

std::string XdgSettingsDirectory(const char* xdgConfigHome, const char* home) {
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return FileIn(xdgConfigHome, "karvelo");
  if (home != nullptr && home[0] == '/') return FileIn(FileIn(home, ".config"), "karvelo");
  return {};
}

SettingsFiles ProcessSettingsFiles() { return LocateSettingsFiles(GetModuleDirectory(), UserSettingsDirectory()); }

}  // namespace karvelo
