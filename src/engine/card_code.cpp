#include "engine/card_code.h"

namespace karvelo {

std::optional<CardCode> CodeOfCard(const card& c) {
  if (c.rank < 2 || c.rank > 14 || c.suit < 1 || c.suit > 4) return std::nullopt;
  return (c.rank - 2) * 4 + (c.suit - 1);
}

card CardOfCode(CardCode code) { return card(RankIndex(code) + 2, SuitIndex(code) + 1); }

std::optional<HandCodes> CodesOfHand(const Hand& hand) {
  if (hand.size() != kHandSize) return std::nullopt;
  HandCodes codes{};
  unsigned long long seen = 0;
  for (int i = 0; i < kHandSize; ++i) {
    const auto code = CodeOfCard(hand[i]);
    if (!code || (seen >> *code & 1)) return std::nullopt;
    seen |= 1ULL << *code;
    codes[i] = *code;
  }
  return codes;
}

}  // namespace karvelo
