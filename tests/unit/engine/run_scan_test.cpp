#include "engine/run_scan.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvelo {
namespace {

struct ScanCase {
  std::array<int, 5> sorted;
  int threshold;
  int length;
  std::vector<int> ranks;
};

class RunScan : public testing::TestWithParam<ScanCase> {};

TEST_P(RunScan, FindsTheRun) {
  const RankRun run = ScanRun(GetParam().sorted, GetParam().threshold);
  EXPECT_EQ(run.length, GetParam().length);
  EXPECT_EQ(std::vector<int>(run.ranks.begin(), run.ranks.begin() + run.count), GetParam().ranks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunScan,
    testing::Values(ScanCase{{2, 3, 4, 5, 6}, 4, 4, {2, 3, 4, 5, 6}},    // five in a row
                    ScanCase{{2, 3, 4, 5, 9}, 4, 0, {}},                 // broken below four steps
                    ScanCase{{2, 3, 4, 5, 9}, 3, 3, {2, 3, 4, 5}},       // kept once it reached three
                    ScanCase{{2, 5, 6, 7, 8}, 3, 3, {5, 6, 7, 8}},       // starts after a gap
                    ScanCase{{5, 6, 6, 7, 8}, 3, 3, {5, 6, 7, 8}},       // a pair does not break it
                    ScanCase{{2, 3, 5, 6, 7}, 3, 2, {5, 6, 7}},          // two short runs
                    ScanCase{{2, 3, 4, 5, 14}, 4, 0, {}},                // the ace is only high here
                    ScanCase{{0, 0, 2, 3, 4}, 3, 2, {2, 3, 4}}));        // unread ranks are 0

}  // namespace
}  // namespace karvelo
