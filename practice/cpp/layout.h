#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace karvelo::practice {

// practice/layout.js: where the practice table's art goes, in canvas pixels.
// The file is JSON wrapped in one JavaScript assignment (so a page opened from
// disk can load it); the JSON lies between the first '{' and the last '}'.

struct SpriteRect {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

struct ControlRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool Contains(Point p) const { return p.x >= left && p.x < left + width && p.y >= top && p.y < top + height; }
};

struct FontLayout {
  int32_t gap = 0;    // blank columns between glyphs
  int32_t space = 0;  // width of ' '
  std::map<char, std::string> glyphs;  // character -> sprite name
  std::map<char, int32_t> tops;        // rows below the text's top, when not 0
};

// Where a text goes: its font, its top row and one of left, right (last
// column) or center.
struct TextPlace {
  enum class Align { Left, Right, Center };
  std::string font;
  Align align = Align::Left;
  int32_t x = 0;
  int32_t top = 0;
};

struct PaytableLayout {
  int32_t left = 0, top = 0;
  std::array<std::array<int32_t, 2>, 5> columns{};  // x, width within the pay table, per bet
  std::array<std::array<int32_t, 2>, 9> rows{};     // y, height, per hand category
  int32_t columnTop = 0, columnHeight = 0;
  int32_t rowLeft = 0, rowWidth = 0;
  int32_t numberRight = 0, numberTop = 0;  // a figure's right edge in its column, top in its row
};

// A template that the cutting tool takes from a rendered frame: `shows` names
// the state of the frame (see cut_mode.cpp), the rectangle is relative to the
// anchor point.
struct TemplateCut {
  int id = 0;
  std::string look;
  std::string shows;
  int32_t dx = 0, dy = 0, w = 0, h = 0;
};

struct Layout {
  Size size;
  Point anchor;
  std::map<std::string, std::string> tables;  // look -> picture file, relative to practice/
  std::string spriteSheet;
  std::map<std::string, SpriteRect> sprites;
  std::array<int32_t, 5> cardLeft{};
  int32_t cardTop = 0, cardWidth = 0, cardHeight = 0;
  std::array<int32_t, 5> heldLeft{};
  int32_t heldTop = 0;
  std::map<std::string, ControlRect> buttons;  // betOne, betMax, deal
  PaytableLayout paytable;
  Point payLabels;  // where the bare band over the pay table's name goes
  std::map<std::string, FontLayout> fonts;
  std::map<std::string, TextPlace> texts;  // tokens, bet, win, message, banner
  // Where the reader reads text, relative to the anchor point: left, top,
  // right, bottom, inclusive. "tokens", "bet", and "corner" (card 0's corner box).
  std::map<std::string, std::array<int32_t, 4>> reads;
  std::vector<TemplateCut> templates;
};

// Parses the text of layout.js; false when it is not a complete layout.
bool ParseLayout(const std::string& text, Layout& out);

}  // namespace karvelo::practice
