#include "unit/analysis/brute_force_draws.h"

#include <algorithm>
#include <array>

namespace karvelo::test {

int PlainPay(const std::vector<card>& five, int coins, const PlainPays& pays) {
  std::array<int, 5> ranks;
  std::array<int, 15> countOfRank{};
  bool sameSuit = true;
  for (size_t i = 0; i < five.size(); ++i) {
    ranks[i] = five[i].rank;
    ++countOfRank[five[i].rank];
    sameSuit = sameSuit && five[i].suit == five[0].suit;
  }
  std::sort(ranks.begin(), ranks.end());
  const bool allDifferent = std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
  const bool wheel = ranks == std::array<int, 5>{2, 3, 4, 5, 14};
  const bool straight = allDifferent && (ranks[4] - ranks[0] == 4 || wheel);

  int pairs = 0, highPairs = 0, trips = 0, quads = 0;
  for (int rank = 2; rank <= 14; ++rank) {
    if (countOfRank[rank] == 2) ++pairs, highPairs += rank >= 11;
    if (countOfRank[rank] == 3) ++trips;
    if (countOfRank[rank] == 4) ++quads;
  }
  if (straight && sameSuit) return ranks[0] == 10 ? (coins == 5 ? pays[0] : 250) : pays[1];
  if (quads) return pays[2];
  if (trips && pairs) return pays[3];
  if (sameSuit) return pays[4];
  if (straight) return pays[5];
  if (trips) return pays[6];
  if (pairs == 2) return pays[7];
  return highPairs ? pays[8] : 0;
}

namespace {

void PlayDraws(std::vector<card>& hand, const std::vector<card>& unseen, size_t from, long& paid,
               long& draws, int coins, const PlainPays& pays) {
  if (hand.size() == 5) {
    paid += PlainPay(hand, coins, pays);
    ++draws;
    return;
  }
  for (size_t i = from; i < unseen.size(); ++i) {
    hand.push_back(unseen[i]);
    PlayDraws(hand, unseen, i + 1, paid, draws, coins, pays);
    hand.pop_back();
  }
}

}  // namespace

double BruteForceReturn(const Hand& dealt, const std::vector<card>& kept, int coins, const PlainPays& pays) {
  std::vector<card> unseen;
  for (int rank = 2; rank <= 14; ++rank) {
    for (int suit = 1; suit <= 4; ++suit) {
      const bool wasDealt = std::any_of(dealt.begin(), dealt.end(),
                                        [&](const card& c) { return c.rank == rank && c.suit == suit; });
      if (!wasDealt) unseen.emplace_back(rank, suit);
    }
  }
  std::vector<card> hand = kept;
  long paid = 0, draws = 0;
  PlayDraws(hand, unseen, 0, paid, draws, coins, pays);
  return static_cast<double>(paid) / static_cast<double>(draws);
}

}  // namespace karvelo::test
