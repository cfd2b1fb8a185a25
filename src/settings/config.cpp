#include "settings/config.h"

#include <optional>

#include "settings/settings_file_io.h"

namespace karvelo {
namespace {

constexpr size_t kMaxStringValue = 32766;  // the profile read's buffer, less its terminator

std::optional<std::string> Lookup(const std::string& path, const std::string& section,
                                  const std::string& key) {
  return IniLookup(ReadWholeFile(path).text, section, key);
}

}  // namespace

std::string SaveFailureMessage(const SaveResult& result) {
  return "The options could not be saved to " + result.path + ": " + result.error +
         ".\nThey stay in force until Karvelo is closed.";
}

CConfig::CConfig() : files_(ProcessSettingsFiles()) {}

CConfig::CConfig(std::string iniPath) : files_{iniPath, iniPath} {}

CConfig::CConfig(SettingsFiles files) : files_(std::move(files)) {}

int CConfig::ReadInt(const std::string& section, const std::string& key, int defaultValue) const {
  const auto value = Lookup(files_.read, section, key);
  return value ? ParseProfileInt(*value, defaultValue) : defaultValue;
}

std::string CConfig::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  std::string value = Lookup(files_.read, section, key).value_or(defaultValue);
  value = value.substr(0, value.find('\0'));
  if (value.size() > kMaxStringValue) value.resize(kMaxStringValue);
  return value;
}

SaveResult CConfig::Write(const std::vector<IniValue>& values) const {
  FileRead base = ReadWholeFile(files_.write);
  if (!base.error.empty()) return {files_.write, "it cannot be read (" + base.error + ")"};
  if (!base.exists && files_.read != files_.write) base.text = ReadWholeFile(files_.read).text;
  return {files_.write, ReplaceFileText(files_.write, IniAssignAll(base.text, values))};
}

}  // namespace karvelo
