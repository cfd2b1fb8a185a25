#include "cards_report.h"

#include "engine/hand_text.h"

namespace karvelo {
namespace {

// Ranks and suits as the reader leaves them: 0 when it could not read one.
std::string UnreadParts(const card& c) {
  const bool rank = c.rank < 2 || c.rank > 14;
  const bool suit = c.suit < 1 || c.suit > 4;
  if (rank && suit) return "rank and suit";
  if (rank) return "rank";
  if (suit) return "suit";
  return "";
}

}  // namespace

std::string CardsReport(const Hand& hand) {
  std::string cards = "cards:";
  std::string unread;
  for (size_t i = 0; i < hand.size(); ++i) {
    cards += " " + CardText(hand[i]) + (hand[i].held ? "*" : "");
    const std::string parts = UnreadParts(hand[i]);
    if (parts.empty()) continue;
    unread += (unread.empty() ? "not read: card " : ", card ") + std::to_string(i + 1) + " " + parts;
  }
  return cards + "\n" + (unread.empty() ? "" : unread + "\n");
}

}  // namespace karvelo
