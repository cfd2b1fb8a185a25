#include "app/help_page.h"

#include <filesystem>
#include <fstream>

#include "platform/resources.h"

namespace karvelo {
namespace {

constexpr const char* kHelpResource = "help/index.html";

bool IsAbsoluteDirectory(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string XdgHelpPageDirectory(const char* xdgCacheHome, const char* home) {
  std::filesystem::path cache;
  if (IsAbsoluteDirectory(xdgCacheHome)) {
    cache = xdgCacheHome;
  } else if (IsAbsoluteDirectory(home)) {
    cache = std::filesystem::path(home) / ".cache";
  } else {
    return {};
  }
  return (cache / "karvelo" / "help").string();
}

std::string WriteHelpPage() {
  const std::string_view page = platform::EmbeddedResource(kHelpResource);
  const std::string directory = HelpPageDirectory();
  if (page.empty() || directory.empty()) return {};
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) return {};
  const std::string path = (std::filesystem::path(directory) / "index.html").string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(page.data(), static_cast<std::streamsize>(page.size()));
  out.close();
  return out ? path : std::string{};
}

}  // namespace karvelo
