#pragma once
#include <cstdint>

#include "platform/bitmap.h"

namespace karvelo {

// The colour (0x00RRGGBB) of a bitmap pixel, through the palette for indexed
// bitmaps (0 for an index the palette lacks). The position must be inside.
inline uint32_t BitmapColorAt(const Bitmap& bitmap, int32_t x, int32_t y) {
  const uint32_t value = bitmap.at(x, y);
  if (bitmap.depth > 8) return value & 0xFFFFFFu;
  return value < bitmap.palette.size() ? bitmap.palette[value] & 0xFFFFFFu : 0;
}

}  // namespace karvelo
