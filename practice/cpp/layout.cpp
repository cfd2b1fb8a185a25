#include "layout.h"

#include <nlohmann/json.hpp>

namespace karvelo::practice {

namespace {

using nlohmann::json;

FontLayout ReadFont(const json& j) {
  FontLayout font;
  font.gap = j.at("gap").get<int32_t>();
  font.space = j.at("space").get<int32_t>();
  for (const auto& [ch, name] : j.at("glyphs").items()) font.glyphs[ch.at(0)] = name.get<std::string>();
  for (const auto& [ch, top] : j.at("tops").items()) font.tops[ch.at(0)] = top.get<int32_t>();
  return font;
}

TextPlace ReadPlace(const json& j) {
  TextPlace place;
  place.font = j.at("font").get<std::string>();
  place.top = j.at("top").get<int32_t>();
  if (j.contains("right")) {
    place.align = TextPlace::Align::Right;
    place.x = j.at("right").get<int32_t>();
  } else if (j.contains("center")) {
    place.align = TextPlace::Align::Center;
    place.x = j.at("center").get<int32_t>();
  } else {
    place.x = j.at("left").get<int32_t>();
  }
  return place;
}

void Read(const json& j, Layout& out) {
  out.size = {j.at("size").at(0).get<int32_t>(), j.at("size").at(1).get<int32_t>()};
  out.anchor = {j.at("anchor").at(0).get<int32_t>(), j.at("anchor").at(1).get<int32_t>()};
  out.tables = j.at("tables").get<std::map<std::string, std::string>>();
  out.spriteSheet = j.at("spriteSheet").get<std::string>();
  for (const auto& [name, r] : j.at("sprites").items()) {
    out.sprites[name] = {r.at(0).get<int32_t>(), r.at(1).get<int32_t>(), r.at(2).get<int32_t>(),
                         r.at(3).get<int32_t>()};
  }
  const json& cards = j.at("cards");
  out.cardLeft = cards.at("left").get<std::array<int32_t, 5>>();
  out.cardTop = cards.at("top").get<int32_t>();
  out.cardWidth = cards.at("width").get<int32_t>();
  out.cardHeight = cards.at("height").get<int32_t>();
  out.heldLeft = j.at("held").at("left").get<std::array<int32_t, 5>>();
  out.heldTop = j.at("held").at("top").get<int32_t>();
  for (const auto& [name, b] : j.at("buttons").items()) {
    out.buttons[name] = {b.at("left").get<int32_t>(), b.at("top").get<int32_t>(), b.at("width").get<int32_t>(),
                         b.at("height").get<int32_t>()};
  }
  const json& pay = j.at("paytable");
  PaytableLayout& p = out.paytable;
  p.left = pay.at("left").get<int32_t>();
  p.top = pay.at("top").get<int32_t>();
  p.columns = pay.at("columns").get<std::array<std::array<int32_t, 2>, 5>>();
  p.rows = pay.at("rows").get<std::array<std::array<int32_t, 2>, 9>>();
  p.columnTop = pay.at("columnTop").get<int32_t>();
  p.columnHeight = pay.at("columnHeight").get<int32_t>();
  p.rowLeft = pay.at("rowLeft").get<int32_t>();
  p.rowWidth = pay.at("rowWidth").get<int32_t>();
  p.numberRight = pay.at("numberRight").get<int32_t>();
  p.numberTop = pay.at("numberTop").get<int32_t>();
  out.payLabels = {j.at("payLabels").at("left").get<int32_t>(), j.at("payLabels").at("top").get<int32_t>()};
  for (const auto& [name, f] : j.at("fonts").items()) out.fonts[name] = ReadFont(f);
  for (const auto& [name, t] : j.at("texts").items()) out.texts[name] = ReadPlace(t);
  out.reads = j.at("reads").get<std::map<std::string, std::array<int32_t, 4>>>();
  for (const json& t : j.at("templates")) {
    const json& r = t.at("rect");
    out.templates.push_back({t.at("id").get<int>(), t.at("look").get<std::string>(), t.at("shows").get<std::string>(),
                             r.at(0).get<int32_t>(), r.at(1).get<int32_t>(), r.at(2).get<int32_t>(),
                             r.at(3).get<int32_t>()});
  }
}

}  // namespace

bool ParseLayout(const std::string& text, Layout& out) {
  const size_t first = text.find('{');
  const size_t last = text.rfind('}');
  if (first == std::string::npos || last == std::string::npos || last < first) return false;
  const json j = json::parse(text.begin() + static_cast<std::ptrdiff_t>(first),
                             text.begin() + static_cast<std::ptrdiff_t>(last) + 1, nullptr, false);
  if (j.is_discarded()) return false;
  try {
    Layout layout;
    Read(j, layout);
    out = std::move(layout);
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

}  // namespace karvelo::practice
