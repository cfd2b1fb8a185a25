#include "engine/hold_strategy.h"

#include <array>
#include <cstddef>

#include "engine/hand_queries.h"
#include "engine/run_scan.h"

namespace karvelo {
namespace {

constexpr int kJack = 11;
constexpr int kAce = 14;
constexpr int kTen = 10;
constexpr int kNine = 9;

// The rank of the last card, in hand order, whose rank occurs `count` times
// and passes accept; 0 (nothing found) otherwise. Unread cards (rank 0) can
// therefore never form a set, and hide a set found before them.
template <class Accept>
int FindRank(const Hand& hand, int count, Accept accept) {
  int found = 0;
  for (const card& c : hand) {
    if (RankCount(hand, c.rank) == count && accept(c.rank)) found = c.rank;
  }
  return found;
}

int FindRank(const Hand& hand, int count) {
  return FindRank(hand, count, [](int) { return true; });
}

// Keeps the cards that `wanted` selects: the first of them in hand order that
// is not held yet.
template <class Wanted>
HoldStep KeepSet(const Hand& hand, HoldRule rule, Wanted wanted) {
  for (size_t i = 0; i < hand.size(); ++i) {
    if (wanted(hand[i]) && !hand[i].held) return {rule, static_cast<int>(i)};
  }
  return {rule, kDrawNow};
}

// Keeps the run's ranks in rising order, one card each (of `suit` when it is
// not 0), skipping a rank of which some card is already held.
HoldStep KeepSequence(const Hand& hand, HoldRule rule, const RankRun& run, int suit = 0) {
  for (int r = 0; r < run.count; ++r) {
    const int rank = run.ranks[r];
    if (IsRankHeld(hand, rank)) continue;
    for (size_t i = 0; i < hand.size(); ++i) {
      const card& c = hand[i];
      if (c.rank == rank && !c.held && (suit == 0 || c.suit == suit)) {
        return {rule, static_cast<int>(i)};
      }
    }
  }
  return {rule, kDrawNow};
}

std::array<int, 5> SortedRanks(const Hand& hand) {
  std::array<int, 5> ranks{};
  for (size_t i = 0; i < ranks.size(); ++i) ranks[i] = hand[i].rank;
  SortRanks(ranks.data(), static_cast<int>(ranks.size()));
  return ranks;
}

bool IsWheel(const std::array<int, 5>& sorted) {
  return sorted == std::array<int, 5>{2, 3, 4, 5, kAce};
}

// The suit of which the run holds exactly four ranks, suits tried from 1 to
// 4; 0 when none.
int StraightFlushDrawSuit(const Hand& hand, const RankRun& run) {
  for (int suit = 1; suit <= 4; ++suit) {
    int ranksOfSuit = 0;
    for (int r = 0; r < run.count; ++r) {
      if (HasCard(hand, run.ranks[r], suit)) ++ranksOfSuit;
    }
    if (ranksOfSuit == 4) return suit;
  }
  return 0;
}

}  // namespace

const char* HoldRuleName(HoldRule rule) {
  switch (rule) {
    case HoldRule::IncompleteHand: return "incomplete hand";
    case HoldRule::FourOfAKind: return "four of a kind";
    case HoldRule::FourToRoyalFlush: return "four to a royal flush";
    case HoldRule::ThreeOfAKindOrFullHouse: return "three of a kind or full house";
    case HoldRule::Flush: return "flush";
    case HoldRule::Straight: return "straight";
    case HoldRule::FourToStraightFlush: return "four to a straight flush";
    case HoldRule::TwoPair: return "two pair";
    case HoldRule::HighPair: return "high pair";
    case HoldRule::ThreeToRoyalFlush: return "three to a royal flush";
    case HoldRule::FourToFlush: return "four to a flush";
    case HoldRule::LowPair: return "low pair";
    case HoldRule::FourToStraight: return "four to a straight";
    case HoldRule::ThreeToFlushWithTwoHighCards: return "three to a flush with two high cards";
    case HoldRule::HighCards: return "high cards";
  }
  return "";
}

HoldStep NextHoldStep(const Hand& hand) {
  if (hand.size() != 5) return {HoldRule::IncompleteHand, kDrawNow};

  if (const int quads = FindRank(hand, 4)) {
    return KeepSet(hand, HoldRule::FourOfAKind, [&](const card& c) { return c.rank == quads; });
  }

  // Four royal cards of one suit, unless the hand is the nine-to-king straight
  // flush (which rule 4 keeps whole).
  if (const int suit = SuitWithAtLeast(hand, 4);
      suit != 0 && CountSuitFrom(hand, kTen, suit) == 4 &&
      !(CountSuitFrom(hand, kNine, suit) == 5 && CountSuitFrom(hand, kAce, suit) != 1)) {
    return KeepSet(hand, HoldRule::FourToRoyalFlush,
                   [&](const card& c) { return c.suit == suit && c.rank >= kTen; });
  }

  if (const int trips = FindRank(hand, 3)) {
    const int pair = FindRank(hand, 2);
    return KeepSet(hand, HoldRule::ThreeOfAKindOrFullHouse, [&](const card& c) {
      return c.rank == trips || (pair != 0 && c.rank == pair);
    });
  }

  if (const int suit = SuitWithAtLeast(hand, 5)) {
    return KeepSet(hand, HoldRule::Flush, [&](const card& c) { return c.suit == suit; });
  }

  const std::array<int, 5> sorted = SortedRanks(hand);
  if (const RankRun five = ScanRun(sorted, 4); five.length == 4) {
    return KeepSequence(hand, HoldRule::Straight, five);
  }
  if (IsWheel(sorted)) {
    RankRun wheel;
    for (const int rank : sorted) wheel.Append(rank);
    return KeepSequence(hand, HoldRule::Straight, wheel);
  }

  const RankRun four = ScanRun(sorted, 3);
  if (four.length >= 3) {
    if (const int suit = StraightFlushDrawSuit(hand, four)) {
      return KeepSequence(hand, HoldRule::FourToStraightFlush, four, suit);
    }
  }

  if (const int firstPair = FindRank(hand, 2)) {
    if (const int secondPair = FindRank(hand, 2, [&](int rank) { return rank != firstPair; })) {
      return KeepSet(hand, HoldRule::TwoPair, [&](const card& c) {
        return c.rank == firstPair || c.rank == secondPair;
      });
    }
  }

  if (const int highPair = FindRank(hand, 2, [](int rank) { return rank >= kJack; })) {
    return KeepSet(hand, HoldRule::HighPair, [&](const card& c) { return c.rank == highPair; });
  }

  if (const int suit = SuitWithAtLeast(hand, 3);
      suit != 0 && CountSuitFrom(hand, kTen, suit) == 3) {
    return KeepSet(hand, HoldRule::ThreeToRoyalFlush,
                   [&](const card& c) { return c.suit == suit && c.rank >= kTen; });
  }

  if (const int suit = SuitWithAtLeast(hand, 4)) {
    return KeepSet(hand, HoldRule::FourToFlush, [&](const card& c) { return c.suit == suit; });
  }

  if (const int pair = FindRank(hand, 2)) {
    return KeepSet(hand, HoldRule::LowPair, [&](const card& c) { return c.rank == pair; });
  }

  if (four.length >= 3) return KeepSequence(hand, HoldRule::FourToStraight, four);

  if (const int suit = SuitWithAtLeast(hand, 3);
      suit != 0 && CountSuitFrom(hand, kJack, suit) == 2) {
    return KeepSet(hand, HoldRule::ThreeToFlushWithTwoHighCards,
                   [&](const card& c) { return c.suit == suit; });
  }

  return KeepSet(hand, HoldRule::HighCards, [](const card& c) { return c.rank >= kJack; });
}

}  // namespace karvelo
