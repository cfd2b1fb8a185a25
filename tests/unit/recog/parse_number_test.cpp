#include "recog/parse_number.h"

#include <gtest/gtest.h>

namespace karvelo {
namespace {

struct ParseCase {
  const char* text;
  int32_t value;
};

class ParseNumberCase : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberCase, ReadsTheDigitsAsOneNumber) { EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberCase,
                         ::testing::Values(ParseCase{"1.5", 15}, ParseCase{"-12", -12}, ParseCase{"...", 0},
                                           ParseCase{"", 0}, ParseCase{"1,250", 1250}, ParseCase{"0", 0},
                                           ParseCase{"007", 7}, ParseCase{"-", 0}, ParseCase{"-.", 0},
                                           ParseCase{".-5", 5}, ParseCase{"12-", 12}, ParseCase{"Q", 0},
                                           ParseCase{"2147483647", 2147483647},
                                           // Past 32 bits the value wraps instead of overflowing.
                                           ParseCase{"4294967297", 1}, ParseCase{"-2147483648", INT32_MIN}));

}  // namespace
}  // namespace karvelo
