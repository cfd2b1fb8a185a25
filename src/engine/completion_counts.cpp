#include "engine/completion_counts.h"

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

const PerFinalHand<uint32_t>& CompletionCounts::Of(std::span<const CardCode> sortedCodes) const {
  return bySize_[sortedCodes.size()][SubsetIndex(sortedCodes)];
}

// Each level comes from the one above: a hand that contains a set of k cards contains
// 5 - k sets of k + 1 cards that include it, so summing over those counts it 5 - k times.
CompletionCounts::CompletionCounts() {
  for (int size = 0; size < kHandSize; ++size) bySize_[size].resize(Choose(kDeckSize, size));

  ForEachSubset(kHandSize, [&](std::span<const CardCode> codes) {
    HandCodes hand;
    std::copy(codes.begin(), codes.end(), hand.begin());
    const int category = static_cast<int>(ClassifyFinalHand(hand));
    for (size_t r = 0; r < codes.size(); ++r) ++bySize_[kHandSize - 1][IndexWithout(codes, r)][category];
  });

  for (int size = kHandSize - 2; size >= 0; --size) {
    auto& level = bySize_[size];
    ForEachSubset(size + 1, [&](std::span<const CardCode> codes) {
      const auto& from = bySize_[size + 1][SubsetIndex(codes)];
      for (size_t r = 0; r < codes.size(); ++r) {
        auto& to = level[IndexWithout(codes, r)];
        for (int h = 0; h < kFinalHandCount; ++h) to[h] += from[h];
      }
    });
    for (auto& counts : level) {
      for (auto& n : counts) n /= kHandSize - size;
    }
  }
}

}  // namespace karvelo
