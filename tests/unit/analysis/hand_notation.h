#pragma once
#include <sstream>
#include <string>
#include <string_view>

#include "engine/card.h"

namespace karvelo::test {

// "Th Jh Qh Kh 3c": rank 2-9, T, J, Q, K, A and suit c, s, h, d, in table order.
inline Hand HandOf(std::string_view text) {
  constexpr std::string_view kRanks = "23456789TJQKA";
  constexpr std::string_view kSuits = "cshd";
  Hand hand;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    hand.emplace_back(static_cast<int>(kRanks.find(word[0])) + 2, static_cast<int>(kSuits.find(word[1])) + 1);
  }
  return hand;
}

}  // namespace karvelo::test
