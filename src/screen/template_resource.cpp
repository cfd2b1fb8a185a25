#include "screen/template_resource.h"

#include <string>

#include "platform/resources.h"
#include "screen/png_io.h"

namespace karvelo {

Bitmap LoadTemplate(int resourceId) {
  return DecodePng(platform::EmbeddedResource("templates/" + std::to_string(resourceId) + ".png"));
}

}  // namespace karvelo
