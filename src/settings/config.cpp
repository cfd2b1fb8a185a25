#include "settings/config.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "settings/ini_text.h"
#include "settings/settings_location.h"

namespace karvelo {
namespace {

constexpr size_t kMaxStringValue = 32766;  // the profile read's buffer, less its terminator

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> Lookup(const std::string& path, const std::string& section,
                                  const std::string& key) {
  return IniLookup(ReadFileText(path), section, key);
}

}  // namespace

CConfig::CConfig() : iniPath_(SettingsFilePath()) {}

CConfig::CConfig(std::string iniPath) : iniPath_(std::move(iniPath)) {}

int CConfig::ReadInt(const std::string& section, const std::string& key, int defaultValue) const {
  const auto value = Lookup(iniPath_, section, key);
  return value ? ParseProfileInt(*value, defaultValue) : defaultValue;
}

std::string CConfig::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  std::string value = Lookup(iniPath_, section, key).value_or(defaultValue);
  value = value.substr(0, value.find('\0'));
  if (value.size() > kMaxStringValue) value.resize(kMaxStringValue);
  return value;
}

void CConfig::WriteInt(const std::string& section, const std::string& key, int value) const {
  WriteString(section, key, std::to_string(value));
}

void CConfig::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) const {
  const std::string text = IniAssign(ReadFileText(iniPath_), section, key, value);
  std::error_code ignored;
  const auto directory = std::filesystem::path(iniPath_).parent_path();
  if (!directory.empty()) std::filesystem::create_directories(directory, ignored);
  std::ofstream out(iniPath_, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace karvelo
