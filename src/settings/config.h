#pragma once
#include <string>
#include <vector>

#include "settings/ini_text.h"
#include "settings/settings_location.h"

namespace karvelo {

// The outcome of writing the settings file.
struct SaveResult {
  std::string path;   // the file written, or that could not be
  std::string error;  // empty when it was written; else the reason it was not

  bool ok() const { return error.empty(); }
};

// What the user is told when a save failed, in a message box with this
// title: the file and the reason.
inline constexpr const char* kSaveFailureTitle = "Options not saved";
std::string SaveFailureMessage(const SaveResult& result);

// Access to one private-profile INI file. Nothing is cached: every read opens
// the file, so a CConfig is cheap to create for each load or save. Reads are
// quiet: a missing or unreadable file reads as empty.
class CConfig {
 public:
  // This process's settings files (see ProcessSettingsFiles).
  CConfig();
  // One file, read and written.
  explicit CConfig(std::string iniPath);
  explicit CConfig(SettingsFiles files);
  virtual ~CConfig() = default;

  // The file reads come from, and the one writes go to.
  const std::string& Path() const { return files_.read; }
  const std::string& WritePath() const { return files_.write; }

  // A missing file, section or key gives the default.
  int ReadInt(const std::string& section, const std::string& key, int defaultValue) const;
  // The value is cut at its first NUL and at 32,766 characters.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;

  // Sets every value (creating the file, its folder, sections and keys as
  // needed, replacing existing values in place) and writes the file once, by
  // renaming a finished temporary file over it. Every other section, key,
  // comment and the line-ending style are kept. The text starts from the
  // write file, or from the read file while the write file does not exist
  // yet. A write file that exists but cannot be read is not replaced, so no
  // key of it is lost.
  SaveResult Write(const std::vector<IniValue>& values) const;

 private:
  SettingsFiles files_;
};

}  // namespace karvelo
