#include "frame.h"

#include <algorithm>

namespace karvelo::practice {

namespace {

void AddSprite(const Layout& layout, const std::string& name, int32_t dx, int32_t dy, std::vector<Copy>& out) {
  const auto it = layout.sprites.find(name);
  if (it == layout.sprites.end()) return;
  const SpriteRect& r = it->second;
  out.push_back({Copy::Source::Sheet, r.x, r.y, r.w, r.h, dx, dy});
}

const SpriteRect* GlyphSprite(const Layout& layout, const FontLayout& font, char ch) {
  const auto glyph = font.glyphs.find(ch);
  if (glyph == font.glyphs.end()) return nullptr;
  const auto sprite = layout.sprites.find(glyph->second);
  return sprite == layout.sprites.end() ? nullptr : &sprite->second;
}

int32_t TextWidth(const Layout& layout, const FontLayout& font, const std::string& text) {
  int32_t width = 0;
  for (char ch : text) {
    const SpriteRect* glyph = GlyphSprite(layout, font, ch);
    width += ch == ' ' ? font.space : (glyph ? glyph->w : 0);
  }
  return text.empty() ? 0 : width + font.gap * static_cast<int32_t>(text.size() - 1);
}

void AddTextAt(const Layout& layout, const TextPlace& place, const std::string& text, std::vector<Copy>& out) {
  const auto fontIt = layout.fonts.find(place.font);
  if (fontIt == layout.fonts.end()) return;
  const FontLayout& font = fontIt->second;
  const int32_t width = TextWidth(layout, font, text);
  int32_t x = place.x;
  if (place.align == TextPlace::Align::Right) x = x - width + 1;
  if (place.align == TextPlace::Align::Center) x = x - width / 2;
  for (char ch : text) {
    if (ch == ' ') {
      x += font.space + font.gap;
      continue;
    }
    const SpriteRect* glyph = GlyphSprite(layout, font, ch);
    if (!glyph) continue;
    const auto top = font.tops.find(ch);
    out.push_back({Copy::Source::Sheet, glyph->x, glyph->y, glyph->w, glyph->h, x,
                   place.top + (top == font.tops.end() ? 0 : top->second)});
    x += glyph->w + font.gap;
  }
}

void AddText(const Layout& layout, const std::string& placeName, const std::string& text, std::vector<Copy>& out) {
  const auto place = layout.texts.find(placeName);
  if (place != layout.texts.end()) AddTextAt(layout, place->second, text, out);
}

// The figures of another table than the pictured 9/6, each over a blank cell in the style of
// its place: the win row, the bet's column, or plain.
void AddPayFigures(const TableState& state, const Layout& layout, int winRow, std::vector<Copy>& out) {
  const PaytableLayout& pay = layout.paytable;
  for (int r = 0; r < 9; ++r) {
    for (int k = 0; k < kMaxBet; ++k) {
      const int figure = Payout(r, k + 1, state.pays);
      if (figure == Payout(r, k + 1, kNineSix)) continue;
      const std::string style = r == winRow ? "win" : (k == state.bet - 1 ? "bet" : "normal");
      const int32_t left = pay.left + pay.columns[k][0];
      const int32_t top = pay.top + pay.rows[r][0];
      AddSprite(layout, "pay-blank-" + style, left + 1, top, out);
      const TextPlace place{"pay-" + style, TextPlace::Align::Right, left + pay.numberRight, top + pay.numberTop};
      AddTextAt(layout, place, std::to_string(figure), out);
    }
  }
}

void AddPaytable(const TableState& state, const Layout& layout, std::vector<Copy>& out) {
  const PaytableLayout& pay = layout.paytable;
  const auto betSprite = layout.sprites.find("paytable-bet");
  if (betSprite != layout.sprites.end() && state.bet >= 1 && state.bet <= kMaxBet) {
    const auto& column = pay.columns[state.bet - 1];
    out.push_back({Copy::Source::Sheet, betSprite->second.x + column[0], betSprite->second.y + pay.columnTop, column[1],
                   pay.columnHeight, pay.left + column[0], pay.top + pay.columnTop});
  }
  const int row = state.phase == Phase::Hold ? state.dealtCategory : (state.hands > 0 ? state.lastCategory : -1);
  const auto winSprite = layout.sprites.find("paytable-win");
  if (row >= 0 && row < 9 && winSprite != layout.sprites.end()) {
    const auto& r = pay.rows[row];
    out.push_back({Copy::Source::Sheet, winSprite->second.x + pay.rowLeft, winSprite->second.y + r[0], pay.rowWidth,
                   r[1], pay.left + pay.rowLeft, pay.top + r[0]});
  }
  AddPayFigures(state, layout, row, out);
}

void AddButton(const Layout& layout, const std::string& button, const std::string& sprite, std::vector<Copy>& out) {
  const auto it = layout.buttons.find(button);
  if (it != layout.buttons.end()) AddSprite(layout, sprite, it->second.left, it->second.top, out);
}

}  // namespace

std::optional<StatusLine> StatusLineOf(const TableState& state) {
  if (state.phase == Phase::Hold) {
    if (state.dealtCategory >= 0) return StatusLine{"banner", kCategoryNames[state.dealtCategory]};
    return StatusLine{"message", "CLICK CARDS TO HOLD, THEN PRESS DRAW"};
  }
  if (!state.CanDeal()) {
    return StatusLine{"message", state.tokens == 0 ? "OUT OF TOKENS - RELOAD TO PLAY AGAIN"
                                                   : "NOT ENOUGH TOKENS - PRESS BET ONE"};
  }
  if (state.hands == 0) return StatusLine{"message", "PRESS DEAL OR BET MAX TO PLAY"};
  if (state.lastWin > 0) {
    return StatusLine{"banner", std::string(kCategoryNames[state.lastCategory]) + " WIN " +
                                   std::to_string(state.lastWin)};
  }
  return StatusLine{"banner", "GAME OVER"};
}

std::string GroupThousands(int n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::vector<Copy> FrameCopies(const TableState& state, const Layout& layout, const std::string& look) {
  std::vector<Copy> out;
  out.push_back({Copy::Source::Table, 0, 0, layout.size.width, layout.size.height, 0, 0});
  AddPaytable(state, layout, out);
  if (const auto labels = PayLabels(state.pays)) {
    AddSprite(layout, "pay-labels-" + look, layout.payLabels.x, layout.payLabels.y, out);
    AddText(layout, "payName", (*labels)[0], out);
    AddText(layout, "payReturn", (*labels)[1], out);
  }
  for (int i = 0; i < 5; ++i) {
    AddSprite(layout, state.dealtOnce ? "card-" + CardCode(state.cards[i]) : "back", layout.cardLeft[i],
              layout.cardTop, out);
    if (state.phase == Phase::Hold && state.held[i]) AddSprite(layout, "held", layout.heldLeft[i], layout.heldTop, out);
  }
  const bool betting = state.phase == Phase::Betting;
  AddButton(layout, "betOne", betting ? "button-betOne" : "button-betOne-off", out);
  AddButton(layout, "betMax", betting ? "button-betMax" : "button-betMax-off", out);
  AddButton(layout, "deal", betting ? "button-deal" : "button-draw", out);
  AddText(layout, "bet", std::to_string(state.bet), out);
  AddText(layout, "tokens", GroupThousands(state.tokens), out);
  if (betting && state.lastWin > 0) AddText(layout, "win", std::to_string(state.lastWin), out);
  if (const auto line = StatusLineOf(state)) AddText(layout, line->place, line->text, out);
  return out;
}

Bitmap RenderFrame(const Art& art, const std::string& look, const TableState& state) {
  const auto table = art.tables.count(look) ? art.tables.find(look) : art.tables.find("a");
  if (table == art.tables.end()) return {};
  Bitmap frame(art.layout.size.width, art.layout.size.height);
  const MaskedPicture& sheet = art.sheet;
  for (const Copy& c : FrameCopies(state, art.layout, table->first)) {
    const bool fromSheet = c.source == Copy::Source::Sheet;
    const Bitmap& source = fromSheet ? sheet.pixels : table->second;
    // Clip the copy to both pictures once, then copy row by row.
    const int32_t x0 = std::max({0, -c.sx, -c.dx});
    const int32_t y0 = std::max({0, -c.sy, -c.dy});
    const int32_t x1 = std::min({c.w, source.width - c.sx, frame.width - c.dx});
    const int32_t y1 = std::min({c.h, source.height - c.sy, frame.height - c.dy});
    for (int32_t y = y0; y < y1; ++y) {
      const size_t from = static_cast<size_t>(c.sy + y) * source.width + c.sx;
      const size_t to = static_cast<size_t>(c.dy + y) * frame.width + c.dx;
      for (int32_t x = x0; x < x1; ++x) {
        if (!fromSheet || sheet.opaque[from + x]) frame.pixels[to + x] = source.pixels[from + x];
      }
    }
  }
  return frame;
}

}  // namespace karvelo::practice
