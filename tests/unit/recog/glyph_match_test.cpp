#include "recog/glyph_match.h"

#include <gtest/gtest.h>

#include "recog/glyph_table.h"
#include "unit/recog/glyph_rows.h"

namespace karvelo {
namespace {

using test::SampleOfRows;

// Test fonts: set 2002 holds 'H' then its twin 'T' (same rows) and a
// three-row 'I'; set 2001 holds 'Z'; set 2003 has no error allowance.
const GlyphSample kH = SampleOfRows({{1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}, {1, 7, 1}, {1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}});
const GlyphSample kI = SampleOfRows({{1, 3, 1}, {2, 1, 2}, {1, 3, 1}});
const GlyphSample kZ = SampleOfRows({{1, 5, 1}, {4, 2, 1}, {1, 5, 1}});

std::vector<int32_t> TestTable() {
  const std::vector<FontSetTemplates> sets = {
      {FONT_TOKENS, 2, 1, {{'Z', kZ}}},
      {FONT_RANKS, 2, 1, {{'H', kH}, {'T', kH}, {'I', kI}}},
      {FONT_BET, 0, 0, {{'Z', kZ}}},
  };
  return BuildGlyphTable(sets);
}

struct MatchCase {
  const char* name;
  int32_t fontSet;
  GlyphSample sample;
  char expected;
};

class MatchGlyphCase : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchGlyphCase, LooksTheSampleUpInItsFontSet) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(MatchGlyph(TestTable(), c.fontSet, c.sample), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchGlyphCase,
    ::testing::Values(
        MatchCase{"ExactGlyphFirstInTableOrder", FONT_RANKS, kH, 'H'},
        MatchCase{"EveryRunOffByOne", FONT_RANKS,
                  SampleOfRows({{2, 3, 2, 3, 2}, {2, 1, 4, 1, 2}, {2, 6, 2}, {2, 3, 4, 1, 2}, {2, 1, 4, 3, 2}}), 'H'},
        MatchCase{"TwoRunsOffByTwo", FONT_RANKS,
                  SampleOfRows({{3, 2, 3, 2, 1}, {1, 2, 3, 2, 1}, {1, 7, 1}, {1, 2, 3, 2, 1}, {1, 2, 3, 4, 1}}), 'H'},
        MatchCase{"ThreeRunsOffByTwo", FONT_RANKS,
                  SampleOfRows({{3, 2, 3, 2, 1}, {1, 2, 3, 2, 1}, {1, 9, 1}, {1, 2, 3, 2, 1}, {1, 2, 3, 4, 1}}), '.'},
        MatchCase{"OneRowWithOtherRunCount", FONT_RANKS,
                  SampleOfRows({{1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}, {1, 7, 1, 1, 1}, {1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}}),
                  'H'},
        MatchCase{"FewerRunsInOneRow", FONT_RANKS,
                  SampleOfRows({{1, 2, 3, 2, 1}, {1, 2, 3}, {1, 7, 1}, {1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}}), 'H'},
        MatchCase{"TwoRowsWithOtherRunCounts", FONT_RANKS,
                  SampleOfRows({{1, 2, 3, 2, 1}, {1, 2, 3}, {1, 7, 1, 1, 1}, {1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}}), '.'},
        MatchCase{"OneRowMore", FONT_RANKS,
                  SampleOfRows({{1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}, {1, 7, 1}, {1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}, {9}}),
                  '.'},
        MatchCase{"OneRowLess", FONT_RANKS, SampleOfRows({{1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}, {1, 7, 1}, {1, 2, 3, 2, 1}}),
                  '.'},
        MatchCase{"LaterGlyphAfterRowCountMismatches", FONT_RANKS, SampleOfRows({{2, 3, 2}, {2, 1, 2}, {1, 3, 1}}),
                  'I'},
        MatchCase{"OnlyItsOwnSet", FONT_TOKENS, kI, '.'}, MatchCase{"OtherSet", FONT_TOKENS, kZ, 'Z'},
        MatchCase{"LimitsComeFromTheSet", FONT_BET, SampleOfRows({{1, 5, 1}, {4, 2, 1}, {1, 5, 3}}), '.'},
        MatchCase{"OffByOneIsNoErrorEvenWithoutAllowance", FONT_BET, SampleOfRows({{2, 4, 2}, {3, 3, 2}, {2, 6, 2}}),
                  'Z'},
        MatchCase{"UnknownSet", 2004, kZ, '.'}, MatchCase{"EmptySample", FONT_RANKS, GlyphSample{}, '.'}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST(MatchGlyph, TableWithoutEndMarkEndsWithTheTable) {
  const std::vector<int32_t> table = {FONT_RANKS, 2, 1, 1, 3, 1, 0, -73};
  EXPECT_EQ(MatchGlyph(table, FONT_RANKS, SampleOfRows({{1, 3, 1}})), 'I');
  EXPECT_EQ(MatchGlyph(table, FONT_RANKS, SampleOfRows({{1, 3, 1}, {5}})), '.');
}

TEST(MatchGlyph, MalformedTableRowsDoNotReadPastTheSet) {
  const std::vector<int32_t> table = {FONT_RANKS, 2, 1, 1, 3, 1, -73, 2000, 7, 7, 7};
  EXPECT_EQ(MatchGlyph(table, FONT_RANKS, SampleOfRows({{1}})), '.');
  EXPECT_EQ(MatchGlyph({table.data(), 5}, FONT_RANKS, SampleOfRows({{1}, {1}})), '.');
}

}  // namespace
}  // namespace karvelo
