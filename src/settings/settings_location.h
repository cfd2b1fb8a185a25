#pragma once
#include <string>

namespace karvelo {

inline constexpr const char* kSettingsFileName = "Trenmor.ini";

// Where "Trenmor.ini" lives: beside the executable when that directory is
// writable, else in "karvelo" under the user's configuration directory
// ($XDG_CONFIG_HOME, or ~/.config when it is unset, empty or relative).
std::string SettingsFilePath();

// The rule behind SettingsFilePath, with the environment passed in (null when
// a variable is unset). Without any home to fall back on, the file stays
// beside the executable.
std::string ChooseSettingsFile(const std::string& moduleDirectory, bool moduleDirectoryWritable,
                               const char* xdgConfigHome, const char* home);

}  // namespace karvelo
