#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"

namespace karvelo {

// The largest picture the screen reader makes or converts (8192 x 8192):
// far above any screen, far below what would exhaust memory. Larger requests
// fail quietly instead of throwing.
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;

// Whether a width x height picture may be made: both positive, at most
// kMaxBitmapPixels in all (no overflow for any 64-bit sides).
constexpr bool BitmapSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxBitmapPixels && height <= kMaxBitmapPixels &&
         width * height <= kMaxBitmapPixels;
}

// Whether the bitmap holds a picture that may be converted: an allowed size
// and exactly width * height pixel values.
inline bool BitmapUsable(const Bitmap& bitmap) {
  return BitmapSizeAllowed(bitmap.width, bitmap.height) &&
         bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height);
}

// Pictures of 8 bits per pixel or fewer hold palette indices.
constexpr bool IsIndexedDepth(int32_t depth) { return depth <= 8; }

}  // namespace karvelo
