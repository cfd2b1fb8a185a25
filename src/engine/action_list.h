#pragma once
#include <vector>

namespace karvelo {

// The decision step's answer: empty (nothing to do now) or the single code
// ACTION_CLICK, a click at clickPoint.
using ActionList = std::vector<int>;
inline constexpr int ACTION_CLICK = 19;

}  // namespace karvelo
