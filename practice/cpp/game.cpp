#include "game.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <regex>

namespace karvelo::practice {

namespace {
constexpr int kTen = 8, kJack = 9, kAce = 12, kFive = 3;
}  // namespace

uint32_t Generator::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  return state_ >> 8;
}

std::array<int, 52> ShuffledDeck(Generator& generator) {
  std::array<int, 52> deck{};
  std::iota(deck.begin(), deck.end(), 0);
  for (int i = 51; i >= 1; --i) {
    const int j = static_cast<int>(generator.Next() % static_cast<uint32_t>(i + 1));
    std::swap(deck[i], deck[j]);
  }
  return deck;
}

int Category(const Cards& cards) {
  std::array<int, 13> counts{};
  bool flush = true;
  for (int card : cards) {
    ++counts[card % 13];
    if (card / 13 != cards[0] / 13) flush = false;
  }
  std::vector<int> groups;
  std::vector<int> ranks;  // highest first
  for (int r = 12; r >= 0; --r) {
    if (counts[r] == 0) continue;
    groups.push_back(counts[r]);
    ranks.push_back(r);
  }
  std::sort(groups.begin(), groups.end(), std::greater<>());
  const bool straight = groups.size() == 5 && (ranks[0] - ranks[4] == 4 || (ranks[0] == kAce && ranks[1] == kFive));
  if (straight && flush) return ranks[4] == kTen ? 0 : 1;
  if (groups[0] == 4) return 2;
  if (groups[0] == 3 && groups[1] == 2) return 3;
  if (flush) return 4;
  if (straight) return 5;
  if (groups[0] == 3) return 6;
  if (groups[0] == 2 && groups[1] == 2) return 7;
  if (groups[0] == 2) {
    for (int high = kJack; high <= kAce; ++high) {
      if (counts[high] == 2) return 8;
    }
  }
  return kNoCategory;
}

int Payout(int category, int bet, const Pays& pays) {
  if (category < 0) return 0;
  if (category == 0 && bet != kMaxBet) return kRoyalPerCoinBelowMax * bet;
  return pays[category] * bet;
}

namespace {

// The named tables' returns with optimal play, percent, in the order of kNamedPayTables.
constexpr std::array<const char*, kNamedPayTables.size()> kOptimalReturns = {"99.54", "98.45", "98.39",
                                                                            "97.30", "96.15", "95.00"};

// The page's name of a named table: "8-5" for 8/5.
std::string PageName(const NamedPayTable& table) {
  std::string name(table.shortName);
  name[name.find('/')] = '-';
  return name;
}

}  // namespace

std::optional<std::array<std::string, 2>> PayLabels(const Pays& pays) {
  for (size_t i = 0; i < kNamedPayTables.size(); ++i) {
    if (kNamedPayTables[i].row != pays) continue;
    if (pays == kNineSix) return std::nullopt;
    return std::array<std::string, 2>{std::string(kNamedPayTables[i].shortName) + " PAY TABLE",
                                      std::string(kOptimalReturns[i]) + "% RETURN"};
  }
  return std::array<std::string, 2>{"CUSTOM PAY TABLE", ""};
}

Pays PayTableOf(const std::string& text) {
  for (const NamedPayTable& named : kNamedPayTables) {
    if (text == PageName(named)) return named.row;
  }
  static const std::regex kFigure(R"(^\s*\d{1,5}\s*$)");
  Pays pays{};
  size_t start = 0;
  for (size_t i = 0; i < pays.size(); ++i) {
    const size_t comma = text.find(',', start);
    if ((comma == std::string::npos) != (i + 1 == pays.size())) return kNineSix;
    const std::string field = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!std::regex_match(field, kFigure)) return kNineSix;
    pays[i] = std::stoi(field);
    if (pays[i] > kMaxPayPerCoin) return kNineSix;
    start = comma + 1;
  }
  return pays;
}

std::string CardCode(int card) {
  return {"23456789TJQKA"[card % 13], "CSHD"[card / 13]};
}

void Game::BetOne() {
  if (state_.phase != Phase::Betting) return;
  state_.bet = state_.bet % kMaxBet + 1;
}

void Game::BetMax() {
  if (state_.phase != Phase::Betting) return;
  state_.bet = kMaxBet;
  Deal();
}

void Game::DealOrDraw() {
  if (state_.phase == Phase::Betting) {
    Deal();
  } else {
    Draw();
  }
}

void Game::ToggleHold(int position) {
  if (state_.phase != Phase::Hold || position < 0 || position > 4) return;
  state_.held[position] = !state_.held[position];
}

void Game::Deal() {
  if (state_.phase != Phase::Betting || !state_.CanDeal()) return;
  state_.tokens -= state_.bet;
  deck_ = ShuffledDeck(generator_);
  std::copy_n(deck_.begin(), 5, state_.cards.begin());
  dealt_ = state_.cards;
  nextCard_ = 5;
  state_.held = {};
  state_.dealtOnce = true;
  state_.dealtCategory = Category(state_.cards);
  state_.phase = Phase::Hold;
}

void Game::Draw() {
  HandRecord record;
  for (int i = 0; i < 5; ++i) {
    if (state_.held[i]) {
      record.held.push_back(i);
    } else {
      state_.cards[i] = deck_[nextCard_++];
    }
  }
  state_.lastCategory = Category(state_.cards);
  state_.lastWin = Payout(state_.lastCategory, state_.bet, state_.pays);
  state_.tokens += state_.lastWin;
  state_.hands += 1;
  state_.held = {};
  state_.phase = Phase::Betting;
  record.hand = state_.hands;
  record.dealt = dealt_;
  record.final = state_.cards;
  record.bet = state_.bet;
  record.win = state_.lastWin;
  record.tokens = state_.tokens;
  log_.push_back(std::move(record));
}

}  // namespace karvelo::practice
