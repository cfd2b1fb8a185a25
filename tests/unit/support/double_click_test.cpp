#include "app/double_click.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvelo {
namespace {

struct ClickCase {
  const char* what;
  std::vector<uint32_t> presses;  // tick of each press
  std::vector<bool> doubles;      // which press completes a double click
};

std::ostream& operator<<(std::ostream& out, const ClickCase& c) { return out << c.what; }

class DoubleClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(DoubleClicks, AreFoundInSinglePresses) {
  DoubleClickDetector detector(400);
  std::vector<bool> found;
  for (uint32_t tick : GetParam().presses) found.push_back(detector.Press(tick));
  EXPECT_EQ(found, GetParam().doubles);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, DoubleClicks,
    testing::Values(ClickCase{"two quick presses", {1000, 1100}, {false, true}},
                    ClickCase{"exactly the interval apart", {1000, 1400}, {false, true}},
                    ClickCase{"too slow", {1000, 1401}, {false, false}},
                    ClickCase{"slow then quick", {1000, 2000, 2100}, {false, false, true}},
                    ClickCase{"a third quick press starts afresh", {1000, 1100, 1200, 1300}, {false, true, false, true}},
                    ClickCase{"across the tick counter's wrap", {0xFFFFFF00u, 0x00000050u}, {false, true}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace karvelo
