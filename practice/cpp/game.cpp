#include "game.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace karvelo::practice {

namespace {
constexpr std::array<int, 9> kPays = {250, 50, 25, 9, 6, 4, 3, 2, 1};
constexpr int kRoyalMaxCoinsPay = 800;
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

int Payout(int category, int bet) {
  if (category < 0) return 0;
  if (category == 0 && bet == kMaxBet) return kRoyalMaxCoinsPay * bet;
  return kPays[category] * bet;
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
  state_.lastWin = Payout(state_.lastCategory, state_.bet);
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
