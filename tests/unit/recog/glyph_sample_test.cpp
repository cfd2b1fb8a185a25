#include "recog/glyph_sample.h"

#include <gtest/gtest.h>

#include "support/pixel_art.h"
#include "unit/recog/glyph_rows.h"

namespace karvelo {
namespace {

using test::PixelArt;
using test::SampleOfRows;

const std::map<char, uint32_t> kLegend = {{'.', 0x000000}, {'#', 0xFFFFFF}, {'x', 0x808080}};

TEST(SampleBinarizedGlyph, RunsAlternateFromWhateverEachRowStartsWith) {
  const Bitmap glyph = PixelArt({".#..", "#..#", "....", "####"}, kLegend);
  EXPECT_EQ(SampleBinarizedGlyph(glyph, 0x000000), SampleOfRows({{1, 1, 2}, {1, 2, 1}, {4}, {4}}));
}

TEST(SampleBinarizedGlyph, EverythingButPaperCountsAsOneKind) {
  const Bitmap glyph = PixelArt({".#x."}, kLegend);
  EXPECT_EQ(SampleBinarizedGlyph(glyph, 0x000000), SampleOfRows({{1, 2, 1}}));
}

TEST(SampleBinarizedGlyph, IndexedPicturesAreReadThroughThePalette) {
  const Bitmap glyph = test::IndexedBitmap(3, 1, 8, {0xFFFFFF, 0x000000}, {1, 0, 1});
  EXPECT_EQ(SampleBinarizedGlyph(glyph, 0x000000), SampleOfRows({{1, 1, 1}}));
}

TEST(SampleGlyph, BinarisesWithTheToleranceFirst) {
  const Bitmap glyph = PixelArt({".x.", "..#"}, kLegend);
  EXPECT_EQ(SampleGlyph(glyph, 0xFFFFFF, 0x000000, 0), SampleOfRows({{3}, {2, 1}}));
  EXPECT_EQ(SampleGlyph(glyph, 0xFFFFFF, 0x000000, 0x7F), SampleOfRows({{1, 1, 1}, {2, 1}}));
}

TEST(SampleGlyph, NothingWithoutInk) {
  EXPECT_FALSE(SampleGlyph(PixelArt({"..x"}, kLegend), 0xFFFFFF, 0x000000, 0).has_value());
  EXPECT_FALSE(SampleGlyph(Bitmap(), 0xFFFFFF, 0x000000, 0).has_value());
}

}  // namespace
}  // namespace karvelo
