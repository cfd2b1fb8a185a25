#include "showcase.h"

namespace karvelo::practice {

namespace {

TableState AfterOneHand() {
  TableState state;
  state.dealtOnce = true;
  state.cards = {13 + 3, 26 + 9, 0 + 6, 39 + 1, 13 + 11};  // 5S JH 8C 3D KS: pays nothing
  state.hands = 1;
  state.tokens = kStartTokens - 1;
  return state;
}

}  // namespace

std::optional<TableState> ShowcaseState(const std::string& shows) {
  if (shows == "betting") return TableState{};
  TableState state = AfterOneHand();
  if (shows == "hold" || shows == "held") {
    state.phase = Phase::Hold;
    state.held[0] = shows == "held";
    return state;
  }
  const std::string suits[] = {"clubs", "spades", "hearts", "diamonds"};
  for (int suit = 0; suit < 4; ++suit) {
    if (shows == suits[suit]) return ShowingCard(13 * suit);  // a two of that suit
  }
  return std::nullopt;
}

TableState ShowingCard(int card) {
  TableState state = AfterOneHand();
  state.cards[0] = card;
  return state;
}

TableState ShowingNumbers(int tokens, int bet) {
  TableState state = AfterOneHand();
  state.tokens = tokens;
  state.bet = bet;
  return state;
}

}  // namespace karvelo::practice
