// Reading the five cards, the bet and the token count of a located game area.
#include <algorithm>

#include "engine/hands.h"
#include "recog/glyph_table.h"
#include "recog/parse_number.h"
#include "screen/game_screen.h"
#include "screen/game_templates.h"

namespace karvelo {

namespace {

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kRedInk = Rgb(204, 0, 0);
constexpr int32_t kCardPitch = 75;

int32_t RankFromText(const std::string& text) {
  const int32_t number = ParseNumber(text);
  if (number != 0 || text.empty()) return number;
  switch (text[0]) {
    case 'J': return 11;
    case 'Q': return 12;
    case 'K': return 13;
    case 'A': return 14;
    default: return 0;
  }
}

}  // namespace

int32_t GameScreen::ReadNumber(const Rect& rect, int32_t fontSet, uint32_t ink, uint32_t paper) {
  recognizer_.Init(gameWindow_, fontSet);
  return ParseNumber(recognizer_.ReadText(rect, ink, paper, 0, 1, true));
}

int32_t GameScreen::ReadRank(const Rect& box) {
  for (uint32_t ink : {kBlack, kRedInk}) {
    recognizer_.Init(gameWindow_, FONT_RANKS);
    const int32_t rank = RankFromText(recognizer_.ReadText(box, ink, kWhite, 0, 1, true));
    if (rank != 0) return rank;
  }
  return 0;
}

int32_t GameScreen::ReadSuit(const Rect& box) {
  static constexpr std::pair<int, int32_t> kSuits[] = {
      {IDB_SUIT_DIAMONDS, 4}, {IDB_SUIT_HEARTS, 3}, {IDB_SUIT_SPADES, 2}, {IDB_SUIT_CLUBS, 1}};
  for (const auto& [templateId, suit] : kSuits) {
    Point ignored;
    if (capture_.FindResourceTemplate(gameWindow_, templateId, box, ignored)) return suit;
  }
  return 0;
}

bool GameScreen::ReadHeld(const Rect& box) {
  Point ignored;
  return capture_.FindResourceTemplate(gameWindow_, IDB_HELD, box, ignored);
}

void GameScreen::ReadCards() {
  liveHand.clear();
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t dx = kCardPitch * i;
    const Rect corner{anchorX_ - 378 + dx, anchorY_ + 33, anchorX_ - 349 + dx, anchorY_ + 56};
    const Rect heldBox{anchorX_ - 364 + dx, anchorY_ + 140, anchorX_ - 328 + dx, anchorY_ + 160};
    card c;
    c.rank = ReadRank(corner);
    if (c.rank == 1) c.rank = 10;  // the ten's "0" may not be read
    c.x = corner.left + 5;
    c.y = corner.top + 5;
    c.suit = ReadSuit(corner);
    c.held = ReadHeld(heldBox);
    liveHand.push_back(c);
  }
}

bool GameScreen::CardFacesShown() const {
  return std::any_of(liveHand.begin(), liveHand.end(), [](const card& c) { return c.rank != 0 || c.suit != 0; });
}

int32_t GameScreen::ReadBet() {
  return ReadNumber({anchorX_ - 270, anchorY_ + 191, anchorX_ - 255, anchorY_ + 205}, FONT_BET, kWhite, kBlack);
}

int32_t GameScreen::ReadTokens() {
  return ReadNumber({anchorX_ + 15, anchorY_ + 162, anchorX_ + 130, anchorY_ + 178}, FONT_TOKENS, kWhite, kBlack);
}

}  // namespace karvelo
