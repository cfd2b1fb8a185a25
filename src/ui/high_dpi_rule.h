#pragma once
#include <optional>

#include "platform/geometry.h"

namespace karvelo {

// Above 96 pixels per inch (mean of the horizontal and vertical values,
// integer division) the main window grows to a size derived from its skin
// picture and the display panel takes a larger fixed rectangle.
struct HighDpiLayout {
  Size windowSize;          // outer size; the position is kept
  WindowRect displayPanel;  // client coordinates
};

// Nothing when the display is at 96 pixels per inch or less.
std::optional<HighDpiLayout> HighDpiRule(int dpiX, int dpiY, Size skin);

}  // namespace karvelo
