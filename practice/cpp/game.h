#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/pay_rows.h"

namespace karvelo::practice {

// The rules of the practice table, step for step as practice/game.js plays them.
// Cards are 0..51: rank = card % 13 (0 a two ... 12 an ace), suit = card / 13
// (0 clubs, 1 spades, 2 hearts, 3 diamonds).
using Cards = std::array<int, 5>;

inline constexpr int kStartTokens = 1000;
inline constexpr int kMaxBet = 5;
inline constexpr int kNoCategory = -1;
// Pays per coin in kCategoryNames order; the royal flush's figure is its pay with five
// coins bet, below five it pays kRoyalPerCoinBelowMax per coin on every table.
using Pays = PayRow;
inline constexpr Pays kNineSix = kNamedPayTables.front().row;  // the table the art pictures
// Hand categories, best first; index into kCategoryNames and the pay table rows.
inline constexpr std::array<const char*, 9> kCategoryNames = {
    "ROYAL FLUSH", "STRAIGHT FLUSH", "FOUR OF A KIND", "FULL HOUSE", "FLUSH",
    "STRAIGHT",    "THREE OF A KIND", "TWO PAIR",      "JACKS OR BETTER"};

// The shuffle's generator: state = state * 1664525 + 1013904223 (mod 2^32),
// each draw is state >> 8.
class Generator {
 public:
  explicit Generator(uint32_t seed) : state_(seed) {}
  uint32_t Next();

 private:
  uint32_t state_;
};

// The fresh deck 0..51, Fisher-Yates from the top: for i = 51 down to 1,
// j = draw % (i + 1), swap deck[i] and deck[j].
std::array<int, 52> ShuffledDeck(Generator& generator);

// Category index of five cards, kNoCategory when they pay nothing.
int Category(const Cards& cards);
// Tokens paid for a category at a bet.
int Payout(int category, int bet, const Pays& pays);
// The pays a page's `pay` parameter names: "9-6", "9-5", "8-6", "8-5", "7-5", "6-5", or nine
// whole numbers 0..kMaxPayPerCoin separated by commas, royal flush first; 9/6 for anything else.
Pays PayTableOf(const std::string& text);
// The two lines naming the pay table in the right column, over the pictured "9/6 FULL PAY"
// and "99.54% RETURN": "8/5 PAY TABLE", "97.30% RETURN"; "CUSTOM PAY TABLE" and an empty
// line for pays of no named table; nothing for 9/6 itself.
std::optional<std::array<std::string, 2>> PayLabels(const Pays& pays);
// "AS", "TD", "2C": rank character then suit character.
std::string CardCode(int card);

enum class Phase { Betting, Hold };

// Everything a frame shows.
struct TableState {
  Phase phase = Phase::Betting;
  int bet = 1;
  int tokens = kStartTokens;
  bool dealtOnce = false;  // false: card backs
  Cards cards{};
  std::array<bool, 5> held{};
  int hands = 0;  // finished hands
  int lastWin = 0;
  int lastCategory = kNoCategory;
  int dealtCategory = kNoCategory;
  Pays pays = kNineSix;
  bool CanDeal() const { return tokens >= bet; }
};

// One finished hand as the page logs it.
struct HandRecord {
  int hand = 0;
  Cards dealt{};
  std::vector<int> held;  // positions 0..4
  Cards final{};
  int bet = 0;
  int win = 0;
  int tokens = 0;
};

class Game {
 public:
  explicit Game(uint32_t seed, const Pays& pays = kNineSix) : generator_(seed) { state_.pays = pays; }

  void BetOne();
  void BetMax();      // bet 5, then deal
  void DealOrDraw();  // the deal/draw button
  void ToggleHold(int position);

  const TableState& state() const { return state_; }
  const std::vector<HandRecord>& log() const { return log_; }

 private:
  void Deal();
  void Draw();

  Generator generator_;
  TableState state_;
  std::array<int, 52> deck_{};
  int nextCard_ = 5;
  Cards dealt_{};
  std::vector<HandRecord> log_;
};

}  // namespace karvelo::practice
