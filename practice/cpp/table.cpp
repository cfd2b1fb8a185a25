#include "table.h"

#include "frame.h"

namespace karvelo::practice {

void Table::Click(Point canvas) {
  const Layout& layout = art_.layout;
  for (int i = 0; i < 5; ++i) {
    const ControlRect card{layout.cardLeft[i], layout.cardTop, layout.cardWidth, layout.cardHeight};
    if (card.Contains(canvas)) {
      game_.ToggleHold(i);
      return;
    }
  }
  for (const auto& [name, rect] : layout.buttons) {
    if (!rect.Contains(canvas)) continue;
    if (name == "betOne") game_.BetOne();
    if (name == "betMax") game_.BetMax();
    if (name == "deal") game_.DealOrDraw();
    return;
  }
}

Bitmap Table::Render() const { return RenderFrame(art_, look_, game_.state()); }

void Table::RenderInto(Bitmap& target, Point at) const {
  const Bitmap frame = Render();
  for (int32_t y = 0; y < frame.height; ++y) {
    const int32_t ty = at.y + y;
    if (ty < 0 || ty >= target.height) continue;
    for (int32_t x = 0; x < frame.width; ++x) {
      const int32_t tx = at.x + x;
      if (tx >= 0 && tx < target.width) target.at(tx, ty) = frame.at(x, y);
    }
  }
}

std::string Table::Title() const {
  return "Practice Table - hand " + std::to_string(game_.state().hands) + " - tokens " +
         std::to_string(game_.state().tokens);
}

}  // namespace karvelo::practice
