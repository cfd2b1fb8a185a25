#include "app/session_folder.h"

#include <cstdlib>
#include <filesystem>

namespace karvelo {
namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] != '\0' && std::filesystem::path(path).is_absolute(); }

}  // namespace

std::string XdgSessionFolder(const char* xdgDataHome, const char* home) {
  if (IsAbsolute(xdgDataHome)) return (std::filesystem::path(xdgDataHome) / "karvelo").string();
  if (IsAbsolute(home)) return (std::filesystem::path(home) / ".local" / "share" / "karvelo").string();
  return {};
}

std::string SessionFolder() {
#ifdef _WIN32
  const char* appData = std::getenv("APPDATA");
  return IsAbsolute(appData) ? (std::filesystem::path(appData) / "Karvelo").string() : std::string();
#else
  return XdgSessionFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

}  // namespace karvelo
