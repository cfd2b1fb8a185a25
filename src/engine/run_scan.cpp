#include "engine/run_scan.h"

#include <cstddef>

namespace karvelo {

RankRun ScanRun(const std::array<int, 5>& sorted, int threshold) {
  RankRun run;
  for (size_t i = 1; i < sorted.size(); ++i) {
    if (sorted[i - 1] + 1 == sorted[i]) {
      ++run.length;
      if (run.length == 1) run.Append(sorted[i - 1]);
      run.Append(sorted[i]);
    } else if (run.length < threshold && sorted[i - 1] != sorted[i]) {
      run.length = 0;
      run.count = 0;
    }
  }
  return run;
}

}  // namespace karvelo
