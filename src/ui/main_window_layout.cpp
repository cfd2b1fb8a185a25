#include "ui/main_window_layout.h"

#include "app/control_ids.h"
#include "ui/dialog_units.h"

namespace karvelo {

const std::array<ControlTemplate, 6> kMainDialogControls{{
    {ID_SHOW_HINT, 5, 147, 70, 22},
    {ID_AUTOPLAY, 76, 147, 70, 22},
    {ID_PLAY_HINT, 5, 168, 70, 22},
    {ID_COLLAPSE, 76, 168, 70, 22},
    {ID_DISPLAY, 5, 7, 141, 109},
    {ID_TICKER_PLACEHOLDER, 82, 145, 37, 8},
}};

WindowRect TemplateRect(int id) {
  for (const ControlTemplate& c : kMainDialogControls) {
    if (c.id == id) return DialogRectToPixels(c.x, c.y, c.width, c.height);
  }
  return {};
}

WindowRect FixedButtonRect(int id) {
  constexpr int kWidth = 95;
  constexpr int kHeight = 30;
  constexpr int kLeftColumn = 11;
  constexpr int kRightColumn = 121;
  constexpr int kTopRow = 236;
  constexpr int kBottomRow = 267;
  auto at = [](int x, int y) { return WindowRect{x, y, x + kWidth, y + kHeight}; };
  switch (id) {
    case ID_SHOW_HINT: return at(kLeftColumn, kTopRow);
    case ID_PLAY_HINT: return at(kLeftColumn, kBottomRow);
    case ID_AUTOPLAY: return at(kRightColumn, kTopRow);
    case ID_COLLAPSE: return at(kRightColumn, kBottomRow);
    default: return {};
  }
}

WindowRect TickerArea(Size client) {
  const int left = client.width - 75;
  const int top = client.height - 17;
  return {left, top, left + 71, top + 14};
}

}  // namespace karvelo
