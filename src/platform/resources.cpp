#include "platform/resources.h"

namespace karvelo::platform {

extern const EmbeddedFile kEmbeddedFiles[];

std::string_view EmbeddedResource(std::string_view name) {
  for (const EmbeddedFile* f = kEmbeddedFiles; f->name != nullptr; ++f) {
    if (name == f->name) return {reinterpret_cast<const char*>(f->data), f->size};
  }
  return {};
}

}  // namespace karvelo::platform
