#pragma once

#include "engine/card.h"

namespace karvelo {

// Questions the hold strategy asks about a hand.

// Cards whose rank is at least minRank and whose suit equals suit.
int CountSuitFrom(const Hand& hand, int minRank, int suit);

// A card with exactly this rank and suit exists.
bool HasCard(const Hand& hand, int rank, int suit);

// Some held card has this rank.
bool IsRankHeld(const Hand& hand, int rank);

// Sorts n values ascending in place by selection: each position in turn gets
// the first of the smallest remaining values.
void SortRanks(int* values, int n);

// Cards of this rank.
int RankCount(const Hand& hand, int rank);

// The suit code with at least n cards, suit codes tried in the order 1, 2, 4, 3
// with a later match replacing an earlier one; 0 when none has n.
int SuitWithAtLeast(const Hand& hand, int n);

}  // namespace karvelo
