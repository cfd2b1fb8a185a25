#pragma once
#include "platform/bitmap.h"

namespace karvelo {

// A template picture by resource number: the embedded PNG res/templates/<id>.png,
// decoded to depth 24 on first use and kept (the templates are a few small
// pictures searched for every cycle). Empty when there is no such resource.
const Bitmap& LoadTemplate(int resourceId);

}  // namespace karvelo
