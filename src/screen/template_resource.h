#pragma once
#include "platform/bitmap.h"

namespace karvelo {

// A template picture by resource number: the embedded PNG res/templates/<id>.png,
// decoded to depth 24. Empty when there is no such resource.
Bitmap LoadTemplate(int resourceId);

}  // namespace karvelo
