#pragma once
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "screen/rect.h"

namespace karvelo {

// A new bitmap of the source's format (depth and palette) holding the
// rectangle (right and bottom inclusive, source coordinates). Pixels outside
// the source are 0. Empty when the rectangle is empty or larger than kMaxBitmapPixels.
Bitmap CopyBitmapRegion(const Bitmap& source, const Rect& rect);

Size GetBitmapSize(const Bitmap& bitmap);

}  // namespace karvelo
