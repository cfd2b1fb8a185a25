#include "engine/hand_queries.h"

#include <utility>

namespace karvelo {

int CountSuitFrom(const Hand& hand, int minRank, int suit) {
  int count = 0;
  for (const card& c : hand) {
    if (c.rank >= minRank && c.suit == suit) ++count;
  }
  return count;
}

bool HasCard(const Hand& hand, int rank, int suit) {
  for (const card& c : hand) {
    if (c.rank == rank && c.suit == suit) return true;
  }
  return false;
}

bool IsRankHeld(const Hand& hand, int rank) {
  for (const card& c : hand) {
    if (c.held && c.rank == rank) return true;
  }
  return false;
}

void SortRanks(int* values, int n) {
  for (int i = 0; i < n; ++i) {
    int smallest = i;
    for (int j = i + 1; j < n; ++j) {
      if (values[j] < values[smallest]) smallest = j;
    }
    std::swap(values[i], values[smallest]);
  }
}

int RankCount(const Hand& hand, int rank) {
  int count = 0;
  for (const card& c : hand) {
    if (c.rank == rank) ++count;
  }
  return count;
}

int SuitWithAtLeast(const Hand& hand, int n) {
  constexpr int kSuitOrder[] = {1, 2, 4, 3};
  int found = 0;
  for (const int suit : kSuitOrder) {
    if (CountSuitFrom(hand, 0, suit) >= n) found = suit;
  }
  return found;
}

}  // namespace karvelo
