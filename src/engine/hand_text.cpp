#include "engine/hand_text.h"

#include <cctype>
#include <sstream>

namespace karvelo {
namespace {

constexpr std::string_view kRankLetters = "23456789TJQKA";  // ranks 2..14
constexpr std::string_view kSuitLetters = "cshd";           // suit codes 1..4

}  // namespace

std::string CardText(const card& c) {
  std::string text;
  text += (c.rank >= 2 && c.rank <= 14) ? kRankLetters[c.rank - 2] : '?';
  text += (c.suit >= 1 && c.suit <= 4) ? kSuitLetters[c.suit - 1] : '?';
  return text;
}

std::optional<card> ParseCard(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const auto rank = kRankLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
  const auto suit = kSuitLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(text[1]))));
  if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
  return card(static_cast<int32_t>(rank) + 2, static_cast<int32_t>(suit) + 1);
}

std::optional<Hand> ParseHand(std::string_view line, std::string& error) {
  std::istringstream words{std::string(line)};
  Hand hand;
  for (std::string word; words >> word;) {
    const bool held = word.ends_with('*');
    if (held) word.pop_back();
    const auto parsed = ParseCard(word);
    if (!parsed) {
      error = "'" + word + (held ? "*" : "") + "' is not a card";
      return std::nullopt;
    }
    for (const card& earlier : hand) {
      if (earlier.rank == parsed->rank && earlier.suit == parsed->suit) {
        error = word + " appears twice";
        return std::nullopt;
      }
    }
    hand.push_back(*parsed);
    hand.back().held = held;
  }
  if (hand.size() != 5) {
    error = "expected five cards, found " + std::to_string(hand.size());
    return std::nullopt;
  }
  return hand;
}

}  // namespace karvelo
