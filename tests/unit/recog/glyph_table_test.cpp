#include "recog/glyph_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

#include "recog/glyph_match.h"
#include "unit/recog/glyph_rows.h"

namespace karvelo {
namespace {

using test::SampleOfRows;

struct Glyph {
  char character;
  std::vector<std::vector<int32_t>> rows;
};

struct FontSet {
  int32_t id, runErrorLimit, rowErrorLimit;
  std::vector<Glyph> glyphs;
};

// Splits a table into its sets and glyphs; fails the test on a broken layout.
std::vector<FontSet> Parse(std::span<const int32_t> table) {
  std::vector<FontSet> sets;
  size_t i = 0;
  while (i + 3 <= table.size()) {
    FontSet set{table[i], table[i + 1], table[i + 2], {}};
    i += 3;
    while (i < table.size() && table[i] != kGlyphSetEnd) {
      Glyph glyph;
      std::vector<int32_t> row;
      for (; i < table.size() && table[i] >= 0; ++i) {
        if (table[i] == 0) {
          glyph.rows.push_back(row);
          row.clear();
        } else {
          row.push_back(table[i]);
        }
      }
      EXPECT_TRUE(row.empty()) << "glyph row without its end mark";
      if (i == table.size()) break;
      glyph.character = GlyphCharacter(table[i++]);
      set.glyphs.push_back(glyph);
    }
    EXPECT_LT(i, table.size()) << "font set " << set.id << " has no end mark";
    ++i;
    sets.push_back(set);
  }
  EXPECT_EQ(i, table.size());
  return sets;
}

std::string Characters(const FontSet& set) {
  std::string out;
  for (const Glyph& g : set.glyphs) out += g.character;
  return out;
}

TEST(GlyphTable, HoldsTheThreeFontSetsInTheirFixedOrder) {
  const std::vector<FontSet> sets = Parse(GlyphTable());
  ASSERT_EQ(sets.size(), 3u);
  const std::vector<std::pair<int32_t, std::string>> expected = {
      {FONT_TOKENS, "8695147032"}, {FONT_RANKS, "4QK83JA527196"}, {FONT_BET, "51234"}};
  for (size_t s = 0; s < sets.size(); ++s) {
    EXPECT_EQ(sets[s].id, expected[s].first);
    EXPECT_EQ(sets[s].runErrorLimit, 2);
    EXPECT_EQ(sets[s].rowErrorLimit, 1);
    EXPECT_EQ(Characters(sets[s]), expected[s].second);
  }
}

TEST(GlyphTable, GlyphsHaveTheirFontsRowCountsAndBlankSides) {
  for (const FontSet& set : Parse(GlyphTable())) {
    const size_t minRows = set.id == FONT_TOKENS ? 13 : set.id == FONT_RANKS ? 18 : 9;
    const size_t maxRows = set.id == FONT_RANKS ? 20 : minRows;
    for (const Glyph& glyph : set.glyphs) {
      SCOPED_TRACE(std::string("glyph ") + glyph.character + " of set " + std::to_string(set.id));
      EXPECT_GE(glyph.rows.size(), minRows);
      EXPECT_LE(glyph.rows.size(), maxRows);
      const int32_t width = std::accumulate(glyph.rows[0].begin(), glyph.rows[0].end(), 0);
      for (const auto& row : glyph.rows) {
        EXPECT_EQ(row.size() % 2, 1u) << "rows start and end with paper";
        EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), width);
      }
    }
  }
}

TEST(GlyphTable, HoldsTheKnownRows) {
  const std::vector<FontSet> sets = Parse(GlyphTable());
  ASSERT_EQ(sets.size(), 3u);
  const Glyph& eight = sets[0].glyphs.at(0);
  EXPECT_EQ(std::vector(eight.rows.begin(), eight.rows.begin() + 3),
            (std::vector<std::vector<int32_t>>{{3, 4, 3}, {2, 6, 2}, {1, 3, 2, 3, 1}}));
  const Glyph& betOne = sets[2].glyphs.at(1);
  EXPECT_EQ(betOne.rows, (std::vector<std::vector<int32_t>>{{3, 2, 1},
                                                            {2, 3, 1},
                                                            {1, 4, 1},
                                                            {1, 1, 1, 2, 1},
                                                            {3, 2, 1},
                                                            {3, 2, 1},
                                                            {3, 2, 1},
                                                            {3, 2, 1},
                                                            {3, 2, 1}}));
  const Glyph& betFour = sets[2].glyphs.at(4);
  EXPECT_EQ(std::vector(betFour.rows.end() - 3, betFour.rows.end()),
            (std::vector<std::vector<int32_t>>{{1, 6, 1}, {4, 2, 2}, {4, 2, 2}}));
}

// Within the matching limits no glyph may pass for another of its set, or
// the first in table order would win for both.
TEST(GlyphTable, NoGlyphPassesForAnotherOfItsSet) {
  const std::span<const int32_t> table = GlyphTable();
  for (const FontSet& set : Parse(table)) {
    for (size_t g = 0; g < set.glyphs.size(); ++g) {
      FontSetTemplates others{set.id, set.runErrorLimit, set.rowErrorLimit, {}};
      for (size_t o = 0; o < set.glyphs.size(); ++o) {
        if (o != g) others.glyphs.push_back({set.glyphs[o].character, SampleOfRows(set.glyphs[o].rows)});
      }
      const GlyphSample sample = SampleOfRows(set.glyphs[g].rows);
      EXPECT_EQ(MatchGlyph(table, set.id, sample), set.glyphs[g].character);
      EXPECT_EQ(MatchGlyph(BuildGlyphTable({&others, 1}), set.id, sample), '.')
          << set.glyphs[g].character << " of set " << set.id;
    }
  }
}

TEST(GlyphTable, CheckedInSourceIsExactlyWhatGlyphTableSourceWrites) {
  std::ifstream in(KARVELO_SOURCE_DIR "/src/recog/glyph_table_data.cpp");
  ASSERT_TRUE(in);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), GlyphTableSource(GlyphTable()));
}

TEST(GlyphTable, BuildGlyphTableLaysOutSetsAndGlyphs) {
  const std::vector<FontSetTemplates> sets = {{FONT_BET, 2, 1, {{'1', SampleOfRows({{3}, {1, 1, 1}})}}},
                                              {FONT_RANKS, 3, 0, {{'A', SampleOfRows({{2}})}, {'0', SampleOfRows({{1}})}}}};
  EXPECT_EQ(BuildGlyphTable(sets), (std::vector<int32_t>{FONT_BET, 2, 1, 3, 0, 1, 1, 1, 0, -1, 2000, FONT_RANKS, 3, 0,
                                                         2, 0, -65, 1, 0, -9999, 2000}));
}

TEST(GlyphCode, NamesCharactersByNegativeValues) {
  const std::vector<std::pair<char, int32_t>> codes = {{'0', -9999}, {'1', -1}, {'9', -9}, {'A', -65},
                                                       {'J', -74},   {'K', -75}, {'Q', -81}, {',', -44}};
  for (const auto& [character, code] : codes) {
    EXPECT_EQ(GlyphCode(character), code);
    EXPECT_EQ(GlyphCharacter(code), character);
  }
}

}  // namespace
}  // namespace karvelo
