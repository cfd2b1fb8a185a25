#pragma once
#include "screen/pixel_search.h"

namespace karvelo::test {

// Sets matchTolerance for one test and restores it afterwards.
class MatchToleranceScope {
 public:
  explicit MatchToleranceScope(int tolerance) : saved_(matchTolerance) { matchTolerance = tolerance; }
  ~MatchToleranceScope() { matchTolerance = saved_; }
  MatchToleranceScope(const MatchToleranceScope&) = delete;
  MatchToleranceScope& operator=(const MatchToleranceScope&) = delete;

 private:
  int saved_;
};

}  // namespace karvelo::test
