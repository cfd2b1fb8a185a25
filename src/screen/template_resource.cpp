#include "screen/template_resource.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/resources.h"
#include "screen/png_io.h"

namespace karvelo {

const Bitmap& LoadTemplate(int resourceId) {
  static std::mutex mutex;
  static std::map<int, Bitmap> decoded;
  const std::lock_guard lock(mutex);
  auto it = decoded.find(resourceId);
  if (it == decoded.end()) {
    it = decoded.emplace(resourceId, DecodePng(platform::EmbeddedResource("templates/" + std::to_string(resourceId) + ".png")))
             .first;
  }
  return it->second;
}

}  // namespace karvelo
