#include "table_reader.h"

#include "recog/glyph_table.h"
#include "recog/parse_number.h"
#include "screen/pixel_search.h"

namespace karvelo::test {

namespace {

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kRedInk = Rgb(204, 0, 0);

Rect Around(Point a, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return {a.x + left, a.y + top, a.x + right, a.y + bottom};
}

Rect Corner(Point a, int card) { return Around(a, -378 + 75 * card, 33, -349 + 75 * card, 56); }

}  // namespace

TableReader::TableReader() : capture_(desktop_), recognizer_(capture_) {
  window_ = desktop_.AddWindow(FakeWindow{});
}

void TableReader::Show(const Bitmap& frame) {
  FakeWindow& window = desktop_.Window(window_);
  window.rect = {0, 0, frame.width, frame.height};
  window.content = frame;
  capture_.CaptureWindow(window_);
}

bool TableReader::Find(int resource, const Rect& rect, int tolerance, Point& at) {
  const int saved = matchTolerance;
  matchTolerance = tolerance;
  const bool found = capture_.FindResourceTemplate(window_, resource, rect, at);
  matchTolerance = saved;
  return found;
}

int TableReader::CountColor(const Rect& rect, uint32_t color, int tolerance) {
  return capture_.CountColorInRegion(window_, rect, color, tolerance);
}

std::optional<Point> TableReader::LocateAnchor() {
  const Bitmap& frame = capture_.windowCapture();
  const Rect whole{0, 0, frame.width - 1, frame.height - 1};
  for (int resource : {998, 997, 996}) {
    Point a;
    if (!Find(resource, whole, 35, a)) continue;
    const bool band = CountColor(Around(a, 35, -8, 140, 10), Rgb(33, 33, 33), 5) >= 50 ||
                      CountColor(Around(a, 35, -8, 140, 10), kBlack, 5) >= 50;
    const bool orange = CountColor(Around(a, 20, 12, 30, 28), Rgb(255, 150, 0), 35) >= 10 ||
                        CountColor(Around(a, 20, -23, 30, -7), Rgb(255, 150, 0), 35) >= 10;
    if (band && orange) {
      anchorTemplate_ = resource;
      return a;
    }
    break;
  }
  for (int resource : {157, 175}) {
    Point a;
    if (Find(resource, whole, 0, a)) {
      anchorTemplate_ = resource;
      return a;
    }
  }
  anchorTemplate_ = 0;
  return std::nullopt;
}

std::string TableReader::ReadText(const Rect& rect, int32_t fontSet, uint32_t ink, uint32_t paper) {
  recognizer_.Init(window_, fontSet);
  return recognizer_.ReadText(rect, ink, paper, 0, 1, true);
}

int TableReader::ReadRank(Point anchor, int card, bool& red) {
  for (uint32_t ink : {kBlack, kRedInk}) {
    red = ink == kRedInk;
    const std::string text = ReadText(Corner(anchor, card), FONT_RANKS, ink, kWhite);
    int rank = ParseNumber(text);
    if (rank == 0 && !text.empty()) {
      const std::string letters = "JQKA";
      const size_t letter = letters.find(text[0]);
      if (letter != std::string::npos) rank = 11 + static_cast<int>(letter);
    }
    if (rank != 0) return rank == 1 ? 10 : rank;
  }
  return 0;
}

int TableReader::ReadSuit(Point anchor, int card) {
  const std::pair<int, int> suits[] = {{170, 4}, {171, 3}, {173, 2}, {172, 1}};
  for (const auto& [resource, suit] : suits) {
    Point at;
    if (Find(resource, Corner(anchor, card), 0, at)) return suit;
  }
  return 0;
}

bool TableReader::ReadHeld(Point anchor, int card) {
  Point at;
  return Find(174, Around(anchor, -364 + 75 * card, 140, -328 + 75 * card, 160), 0, at);
}

int TableReader::ReadTokens(Point anchor) {
  return ParseNumber(ReadText(Around(anchor, 15, 162, 130, 178), FONT_TOKENS, kWhite, kBlack));
}

int TableReader::ReadBet(Point anchor) {
  return ParseNumber(ReadText(Around(anchor, -270, 191, -255, 205), FONT_BET, kWhite, kBlack));
}

bool TableReader::CaptionShown(Point anchor, int resource) {
  Rect region;
  switch (resource) {
    case 166: region = Around(anchor, -365, 191, -288, 205); break;
    case 167: region = Around(anchor, -239, 192, -161, 205); break;
    case 168: region = Around(anchor, -76, 191, -26, 205); break;
    case 169: region = Around(anchor, -74, 192, -29, 205); break;
    default: return false;
  }
  Point at;
  return Find(resource, region, 0, at);
}

}  // namespace karvelo::test
