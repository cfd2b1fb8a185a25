#include "screen/bitmap_region.h"

#include <algorithm>

#include "screen/bitmap_limits.h"

namespace karvelo {

Bitmap CopyBitmapRegion(const Bitmap& source, const Rect& rect) {
  const int64_t width = rect.width();
  const int64_t height = rect.height();
  if (!BitmapSizeAllowed(width, height)) return {};
  Bitmap out(static_cast<int32_t>(width), static_cast<int32_t>(height));
  out.depth = source.depth;
  out.palette = source.palette;
  if (source.pixels.size() != static_cast<size_t>(std::max(source.width, 0)) * std::max(source.height, 0)) return out;

  // Only the overlap with the source is copied, row by row.
  const int32_t x0 = std::max(rect.left, 0);
  const int32_t x1 = static_cast<int32_t>(std::min<int64_t>(rect.right, int64_t{source.width} - 1));
  const int32_t y0 = std::max(rect.top, 0);
  const int32_t y1 = static_cast<int32_t>(std::min<int64_t>(rect.bottom, int64_t{source.height} - 1));
  for (int32_t y = y0; y <= y1 && x0 <= x1; ++y) {
    const uint32_t* from = &source.pixels[static_cast<size_t>(y) * source.width + x0];
    std::copy(from, from + (x1 - x0 + 1), &out.at(x0 - rect.left, y - rect.top));
  }
  return out;
}

Size GetBitmapSize(const Bitmap& bitmap) { return {bitmap.width, bitmap.height}; }

}  // namespace karvelo
