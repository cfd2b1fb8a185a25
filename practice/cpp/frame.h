#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "art.h"
#include "game.h"
#include "platform/bitmap.h"

namespace karvelo::practice {

// A frame of the practice table is a list of rectangle copies from the art,
// made in order; practice/render.js builds the same list from the same layout.
struct Copy {
  enum class Source { Table, Sheet };  // the look's table picture, or the sprite sheet
  Source source = Source::Table;
  int32_t sx = 0, sy = 0, w = 0, h = 0;
  int32_t dx = 0, dy = 0;
};

// The line under the cards, drawn at texts `place` ("message" or "banner").
struct StatusLine {
  std::string place;
  std::string text;
};
std::optional<StatusLine> StatusLineOf(const TableState& state);

// 1234567 -> "1,234,567".
std::string GroupThousands(int n);

// `look` names the table picture, whose bare right column covers the pay table's name.
std::vector<Copy> FrameCopies(const TableState& state, const Layout& layout, const std::string& look);

// The frame for a look ("a" when the look is unknown), canvas-sized.
Bitmap RenderFrame(const Art& art, const std::string& look, const TableState& state);

}  // namespace karvelo::practice
