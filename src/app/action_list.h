#pragma once
#include <cstdint>
#include <vector>

namespace karvelo {

// A decision result: empty, or the single code ACTION_CLICK (click at the
// engine's click point).
using ActionList = std::vector<int32_t>;
inline constexpr int32_t ACTION_CLICK = 19;

}  // namespace karvelo
