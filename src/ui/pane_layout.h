#pragma once
#include <array>

#include "platform/geometry.h"

namespace karvelo {

// The skinned dialog's five text panes: 0 status line, 1 play clock, 2 games,
// 3 best result, 4 tokens.
inline constexpr int kStatusPaneCount = 5;

// Pane rectangles for a client area (right and bottom exclusive). They hang
// from the bottom and right edges, so they follow the picture when the window
// is collapsed.
std::array<WindowRect, kStatusPaneCount> PaneRectangles(Size client);

}  // namespace karvelo
