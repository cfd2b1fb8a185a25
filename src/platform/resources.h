#pragma once
#include <cstddef>
#include <string_view>

namespace karvelo::platform {

struct EmbeddedFile {
  const char* name;
  const unsigned char* data;
  unsigned long size;
};

// Files embedded at build time (cmake/EmbedResources.cmake), by path below res/,
// e.g. "templates/157.png". Returns an empty view when there is no such file.
std::string_view EmbeddedResource(std::string_view name);

}  // namespace karvelo::platform
