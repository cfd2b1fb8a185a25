#include "settings/paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace karvelo {
namespace {

// directory with one separator appended and every doubled separator folded.
std::string DirectoryWithSeparator(std::string directory, char separator) {
  directory += separator;
  const std::string doubled(2, separator);
  for (auto at = directory.find(doubled); at != std::string::npos; at = directory.find(doubled)) {
    directory.erase(at, 1);
  }
  return directory;
}

bool HasDrive(std::string_view fileName) {
  return fileName.size() >= 2 && std::isalpha(static_cast<unsigned char>(fileName[0])) &&
         fileName[1] == ':';
}

}  // namespace

// The Windows edition defines GetModuleDirectory with its platform adapter.
#ifndef _WIN32
std::string GetModuleDirectory() {
  std::error_code error;
  const std::string executable = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) return {};
  const auto slash = executable.rfind('/');
  return slash == std::string::npos ? std::string() : executable.substr(0, slash);
}
#endif

std::string MakeAbsolutePath(std::string_view baseDirectory, std::string_view fileName) {
  if (fileName.starts_with('/')) return std::string(fileName);
  return DirectoryWithSeparator(std::string(baseDirectory), '/') + std::string(fileName);
}

std::string MakeAbsolutePathWindows(std::string_view baseDirectory, std::string_view fileName) {
  if (HasDrive(fileName)) return std::string(fileName);
  std::string base(baseDirectory);
  std::replace(base.begin(), base.end(), '/', '\\');
  return DirectoryWithSeparator(base, '\\') + std::string(fileName);
}

}  // namespace karvelo
