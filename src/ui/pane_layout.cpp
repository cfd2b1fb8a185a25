#include "ui/pane_layout.h"

namespace karvelo {

std::array<WindowRect, kStatusPaneCount> PaneRectangles(Size client) {
  const int w = client.width;
  const int h = client.height;
  return {{
      {9, h - 21, w - 75, h - 4},          // status line
      {w - 59, h - 19, w, h - 4},          // play clock
      {w - 218, h - 138, w - 116, h - 125},  // games
      {w - 115, h - 138, w - 5, h - 125},    // best
      {w - 218, h - 120, w - 5, h - 105},    // tokens
  }};
}

}  // namespace karvelo
