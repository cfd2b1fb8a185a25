#pragma once
#include <cstdint>

namespace karvelo {

// The largest picture the screen reader makes or converts (8192 x 8192):
// far above any screen, far below what would exhaust memory. Larger requests
// fail quietly instead of throwing.
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;

}  // namespace karvelo
