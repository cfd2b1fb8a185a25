#pragma once
#include <string>

namespace karvelo {

// Access to one private-profile INI file. Nothing is cached: every read opens
// the file and every write rewrites it, so a CConfig is cheap to create for
// each load or save. Failures are quiet: a missing or unreadable file reads as
// empty, a write that cannot be done is dropped.
class CConfig {
 public:
  // The settings file "Trenmor.ini" (see SettingsFilePath).
  CConfig();
  explicit CConfig(std::string iniPath);
  virtual ~CConfig() = default;

  const std::string& Path() const { return iniPath_; }

  // A missing file, section or key gives the default.
  int ReadInt(const std::string& section, const std::string& key, int defaultValue) const;
  // The value is cut at its first NUL and at 32,766 characters.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;

  // Creates the file (and its directory), the section or the key as needed and
  // replaces an existing value in place, keeping every other line.
  void WriteInt(const std::string& section, const std::string& key, int value) const;
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) const;

 private:
  std::string iniPath_;
};

}  // namespace karvelo
