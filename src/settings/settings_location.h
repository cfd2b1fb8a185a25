#pragma once
#include <string>

namespace karvelo {

inline constexpr const char* kSettingsFileName = "Trenmor.ini";

// The settings file that loads read and the one a save writes. They differ
// only when the executable's folder takes no new files and the user has not
// saved options yet: a shared install's file then gives its values as defaults
// until the user's own file exists.
struct SettingsFiles {
  std::string read;
  std::string write;

  friend bool operator==(const SettingsFiles&, const SettingsFiles&) = default;
};

// The rule, with the facts passed in. A writable executable folder keeps the
// file beside the executable for both. Otherwise saves go to the file in
// userDirectory, and loads read it when it exists, else the file beside the
// executable. Without a user directory (empty) both stay beside the executable.
SettingsFiles ChooseSettingsFiles(const std::string& moduleDirectory, bool moduleDirectoryWritable,
                                  const std::string& userDirectory, bool userFileExists);

// The rule applied to the file system: whether moduleDirectory takes a new file
// and whether the user's file exists are found out here.
SettingsFiles LocateSettingsFiles(const std::string& moduleDirectory, const std::string& userDirectory);

// The user's settings folder on a desktop that follows the XDG base
// directories: "karvelo" in $XDG_CONFIG_HOME, or in ~/.config when that is
// unset, empty or relative; empty without any absolute home. Null pointers
// stand for unset variables.
std::string XdgSettingsDirectory(const char* xdgConfigHome, const char* home);

// The user's settings folder of this platform (defined once per platform).
std::string UserSettingsDirectory();

// The settings files of this process: beside its executable, or in the user's folder.
SettingsFiles ProcessSettingsFiles();

}  // namespace karvelo
