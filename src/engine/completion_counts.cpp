#include "engine/completion_counts.h"

#include <mutex>
#include <thread>

namespace karvelo {
namespace {

struct BinomialTable {
  std::array<std::array<uint32_t, kHandSize + 1>, kDeckSize + 1> value{};
  constexpr BinomialTable() {
    for (int n = 0; n <= kDeckSize; ++n) {
      value[n][0] = 1;
      for (int k = 1; k <= kHandSize; ++k) value[n][k] = n == 0 ? 0 : value[n - 1][k - 1] + value[n - 1][k];
    }
  }
};
constexpr BinomialTable kBinomial;

// Calls visit(sortedCodes) for every set of `size` codes.
template <typename Visit>
void ForEachSubset(int size, Visit visit) {
  std::array<CardCode, kHandSize> codes{};
  for (int i = 0; i < size; ++i) codes[i] = i;
  const std::span<const CardCode> subset(codes.data(), size);
  while (true) {
    visit(subset);
    int i = 0;  // colex successor: raise the lowest code that can move up, reset those below it
    while (i < size && codes[i] + 1 == (i + 1 < size ? codes[i + 1] : kDeckSize)) ++i;
    if (i == size) return;
    ++codes[i];
    for (int j = 0; j < i; ++j) codes[j] = j;
  }
}

// SubsetIndex of `codes` without the element at position `removed`.
uint32_t IndexWithout(std::span<const CardCode> codes, size_t removed) {
  uint32_t index = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (i != removed) index += Choose(codes[i], static_cast<int>(i < removed ? i + 1 : i));
  }
  return index;
}

}  // namespace

uint32_t Choose(int n, int k) { return kBinomial.value[n][k]; }

uint32_t SubsetIndex(std::span<const CardCode> sortedCodes) {
  uint32_t index = 0;
  for (size_t i = 0; i < sortedCodes.size(); ++i) index += Choose(sortedCodes[i], static_cast<int>(i + 1));
  return index;
}

const CompletionCounts& CompletionCounts::Instance() {
  static const CompletionCounts counts;
  return counts;
}

void CompletionCounts::PrepareAside() {
  static std::once_flag started;
  std::call_once(started, [] { std::thread([] { Instance(); }).detach(); });
}

PerFinalHand<uint32_t> CompletionCounts::Of(std::span<const CardCode> sortedCodes) const {
  const uint32_t index = SubsetIndex(sortedCodes);
  PerFinalHand<uint32_t> out{};
  const auto widen = [&](const auto& level) { std::copy(level[index].begin(), level[index].end(), out.begin()); };
  switch (sortedCodes.size()) {
    case 0: widen(std::get<0>(bySize_)); break;
    case 1: widen(std::get<1>(bySize_)); break;
    case 2: widen(std::get<2>(bySize_)); break;
    case 3: widen(std::get<3>(bySize_)); break;
    default: widen(std::get<4>(bySize_)); break;
  }
  return out;
}

namespace {

// Each level comes from the one above: a hand that contains a set of k cards contains
// 5 - k sets of k + 1 cards that include it, so summing over those counts it 5 - k times.
template <typename To, typename From>
void SumLevel(int size, std::vector<PerFinalHand<To>>& level, const std::vector<PerFinalHand<From>>& above) {
  level.resize(Choose(kDeckSize, size));
  ForEachSubset(size + 1, [&](std::span<const CardCode> codes) {
    const auto& from = above[SubsetIndex(codes)];
    for (size_t r = 0; r < codes.size(); ++r) {
      auto& to = level[IndexWithout(codes, r)];
      for (int h = 0; h < kFinalHandCount; ++h) to[h] = static_cast<To>(to[h] + from[h]);
    }
  });
  for (auto& counts : level) {
    for (auto& n : counts) n = static_cast<To>(n / (kHandSize - size));
  }
}

}  // namespace

CompletionCounts::CompletionCounts() {
  auto& fours = std::get<4>(bySize_);
  fours.resize(Choose(kDeckSize, kHandSize - 1));
  ForEachSubset(kHandSize, [&](std::span<const CardCode> codes) {
    HandCodes hand;
    std::copy(codes.begin(), codes.end(), hand.begin());
    const int category = static_cast<int>(ClassifyFinalHand(hand));
    for (size_t r = 0; r < codes.size(); ++r) ++fours[IndexWithout(codes, r)][category];
  });
  SumLevel(3, std::get<3>(bySize_), fours);
  SumLevel(2, std::get<2>(bySize_), std::get<3>(bySize_));
  SumLevel(1, std::get<1>(bySize_), std::get<2>(bySize_));
  SumLevel(0, std::get<0>(bySize_), std::get<1>(bySize_));
}

}  // namespace karvelo
