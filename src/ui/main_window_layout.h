#pragma once
#include <array>

#include "platform/geometry.h"

namespace karvelo {

// The main dialog's template: its client size and controls in dialog units.
struct ControlTemplate {
  int id;
  int x, y, width, height;  // dialog units
};

inline constexpr int kMainDialogWidthDu = 151;
inline constexpr int kMainDialogHeightDu = 202;
extern const std::array<ControlTemplate, 6> kMainDialogControls;

// Template rectangle of a control in client pixels; empty for an unknown id.
WindowRect TemplateRect(int id);

// Where the layout step puts the four buttons, whatever the template says:
// Show Hint and Play Hint on the left, AutoPlay and Collapse on the right.
// Empty for an id that is not one of the four.
WindowRect FixedButtonRect(int id);

// The ticker strip's area at the bottom right of the client area.
WindowRect TickerArea(Size client);

}  // namespace karvelo
