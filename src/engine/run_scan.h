#pragma once
#include <array>

namespace karvelo {

// A sequence of consecutive ranks found among five sorted ranks. length counts
// the steps of one (3 means four consecutive ranks, 4 five); ranks lists them
// ascending, each once.
struct RankRun {
  int length = 0;
  std::array<int, 5> ranks{};
  int count = 0;  // used entries of ranks

  void Append(int rank) { ranks[count++] = rank; }
};

// Walks neighbouring pairs of sorted: a step of one extends the run; a gap
// breaks it while its length is still below threshold. Equal neighbours (a
// pair) never break a run, and a run that reached threshold is never broken.
// The ace counts only as 14.
RankRun ScanRun(const std::array<int, 5>& sorted, int threshold);

}  // namespace karvelo
