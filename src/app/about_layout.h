#pragma once
#include "ui/main_window_layout.h"

namespace karvelo {

// The About box's template (dialog units): its size and the two link areas,
// hidden controls whose rectangles the box paints its links into.
inline constexpr const char* kAboutTitle = "About Karvelo";
inline constexpr int kAboutWidthDu = 237;
inline constexpr int kAboutHeightDu = 140;
inline constexpr ControlTemplate kWebsiteLink{1062, 141, 61, 89, 11};
inline constexpr ControlTemplate kContactLink{1063, 7, 61, 110, 11};

}  // namespace karvelo
