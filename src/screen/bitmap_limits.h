#pragma once
#include <cstdint>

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

}  // namespace karvelo
