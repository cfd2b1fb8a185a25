#include "engine/hold_analyzer.h"

#include <algorithm>
#include <bit>

#include "engine/completion_counts.h"

namespace karvelo {
namespace {

constexpr int kUnseenCards = kDeckSize - kHandSize;

// The mask with hand position 0 as its highest bit: among holds of equal size, a larger
// value means the kept positions come first left to right.
int LeftToRightValue(HoldMask hold) {
  int value = 0;
  for (int i = 0; i < kHandSize; ++i) value |= (hold >> i & 1) << (kHandSize - 1 - i);
  return value;
}

int64_t PaySum(const HoldOutcome& outcome, const PayTable& pays) {
  int64_t sum = 0;
  for (int h = 0; h < kFinalHandCount; ++h) sum += int64_t{outcome.finalHands[h]} * pays.perCoin[h];
  return sum;
}

HoldMask BestOf(const std::array<HoldOutcome, kHoldCount>& byHold) {
  HoldMask best = HoldsInPreferenceOrder()[0];
  for (const HoldMask hold : HoldsInPreferenceOrder()) {
    if (CompareReturns(byHold[hold], byHold[best]) > 0) best = hold;
  }
  return best;
}

}  // namespace

int CompareReturns(const HoldOutcome& a, const HoldOutcome& b) {
  const int64_t lhs = a.paySum * b.draws;
  const int64_t rhs = b.paySum * a.draws;
  return (lhs > rhs) - (lhs < rhs);
}

const std::array<HoldMask, kHoldCount>& HoldsInPreferenceOrder() {
  static const auto order = [] {
    std::array<HoldMask, kHoldCount> holds;
    for (int m = 0; m < kHoldCount; ++m) holds[m] = static_cast<HoldMask>(m);
    std::sort(holds.begin(), holds.end(), [](HoldMask a, HoldMask b) {
      if (std::popcount(a) != std::popcount(b)) return std::popcount(a) < std::popcount(b);
      return LeftToRightValue(a) > LeftToRightValue(b);
    });
    return holds;
  }();
  return order;
}

// Counts of the final hands that contain each subset of the five cards come from the
// shared table; inclusion-exclusion over the discarded cards then leaves, for each hold,
// exactly the hands whose other cards are all unseen ones.
HoldAnalysis AnalyzeHolds(const HandCodes& codes, const PayTable& pays) {
  const CompletionCounts& table = CompletionCounts::Instance();
  std::array<int, kHandSize> byCode = {0, 1, 2, 3, 4};  // hand positions in ascending code order
  std::sort(byCode.begin(), byCode.end(), [&](int a, int b) { return codes[a] < codes[b]; });

  std::array<PerFinalHand<int64_t>, kHoldCount> counts{};
  for (int hold = 0; hold < kHoldCount; ++hold) {
    std::array<CardCode, kHandSize> kept;
    int size = 0;
    for (const int position : byCode) {
      if (hold >> position & 1) kept[size++] = codes[position];
    }
    if (size == kHandSize) {
      counts[hold][static_cast<int>(ClassifyFinalHand(codes))] = 1;
      continue;
    }
    const PerFinalHand<uint32_t> containing = table.Of(std::span<const CardCode>(kept.data(), size));
    std::copy(containing.begin(), containing.end(), counts[hold].begin());
  }
  for (int bit = 1; bit < kHoldCount; bit <<= 1) {
    for (int hold = 0; hold < kHoldCount; ++hold) {
      if (hold & bit) continue;
      for (int h = 0; h < kFinalHandCount; ++h) counts[hold][h] -= counts[hold | bit][h];
    }
  }

  HoldAnalysis analysis;
  for (int hold = 0; hold < kHoldCount; ++hold) {
    HoldOutcome& outcome = analysis.byHold[hold];
    outcome.draws = Choose(kUnseenCards, kHandSize - std::popcount(static_cast<unsigned>(hold)));
    for (int h = 0; h < kFinalHandCount; ++h) outcome.finalHands[h] = static_cast<uint32_t>(counts[hold][h]);
    outcome.paySum = PaySum(outcome, pays);
  }
  analysis.best = BestOf(analysis.byHold);
  return analysis;
}

HoldMask BestHold(const HoldAnalysis& analysis, const PayTable& pays) {
  std::array<HoldOutcome, kHoldCount> repriced = analysis.byHold;
  for (HoldOutcome& outcome : repriced) outcome.paySum = PaySum(outcome, pays);
  return BestOf(repriced);
}

std::optional<HoldAnalysis> AnalyzeHolds(const Hand& hand, const PayTable& pays) {
  const auto codes = CodesOfHand(hand);
  if (!codes) return std::nullopt;
  return AnalyzeHolds(*codes, pays);
}

}  // namespace karvelo
