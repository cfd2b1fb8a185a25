#include "screen/bitmap_region.h"

#include <gtest/gtest.h>

#include "screen/template_resource.h"
#include "support/pixel_art.h"

namespace karvelo {
namespace {

using test::PixelArt;

const std::map<char, uint32_t> kLegend = {{'a', 0x0000AA}, {'b', 0x0000BB}, {'c', 0x0000CC}, {'d', 0x0000DD},
                                          {'.', 0x000000}};

struct RegionCase {
  const char* name;
  Rect rect;
  std::vector<std::string> expected;
};

class CopyBitmapRegionCase : public ::testing::TestWithParam<RegionCase> {};

TEST_P(CopyBitmapRegionCase, CopiesTheInclusiveRectangleWithBlackOutside) {
  const Bitmap source = PixelArt({"ab", "cd"}, kLegend);
  const RegionCase& c = GetParam();
  const Bitmap copy = CopyBitmapRegion(source, c.rect);
  const Bitmap expected = PixelArt(c.expected, kLegend);
  EXPECT_EQ(copy.width, expected.width);
  EXPECT_EQ(copy.height, expected.height);
  EXPECT_EQ(copy.pixels, expected.pixels);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyBitmapRegionCase,
                         ::testing::Values(RegionCase{"Whole", {0, 0, 1, 1}, {"ab", "cd"}},
                                           RegionCase{"OnePixel", {1, 1, 1, 1}, {"d"}},
                                           RegionCase{"OverTheTopLeft", {-1, -1, 0, 0}, {"..", ".a"}},
                                           RegionCase{"OverTheBottomRight", {1, 0, 2, 2}, {"b.", "d.", ".."}},
                                           RegionCase{"AllOutside", {5, 5, 6, 5}, {".."}},
                                           RegionCase{"Empty", {1, 0, 0, 1}, {}}),
                         [](const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

TEST(CopyBitmapRegion, KeepsTheSourceFormat) {
  Bitmap indexed(2, 1);
  indexed.depth = 8;
  indexed.palette = {0x112233, 0x445566};
  indexed.pixels = {1, 0};
  const Bitmap copy = CopyBitmapRegion(indexed, {1, 0, 2, 0});
  EXPECT_EQ(copy.depth, 8);
  EXPECT_EQ(copy.palette, indexed.palette);
  EXPECT_EQ(copy.pixels, (std::vector<uint32_t>{0, 0}));
}

TEST(CopyBitmapRegion, RefusesRectanglesTooLargeToHold) {
  EXPECT_TRUE(CopyBitmapRegion(Bitmap(2, 2), {INT32_MIN, 0, INT32_MAX, 0}).empty());
  EXPECT_TRUE(CopyBitmapRegion(Bitmap(2, 2), {0, 0, 1 << 14, 1 << 14}).empty());
}

TEST(GetBitmapSize, GivesWidthAndHeight) { EXPECT_EQ(GetBitmapSize(Bitmap(7, 23)), (Size{7, 23})); }

TEST(LoadTemplate, DecodesTheEmbeddedPictureByNumber) {
  const Bitmap anchor = LoadTemplate(998);
  ASSERT_EQ(GetBitmapSize(anchor), (Size{7, 23}));
  EXPECT_EQ(anchor.at(0, 0), Rgb(238, 145, 12));
  EXPECT_EQ(anchor.at(6, 22), 0xE7C300u);
}

TEST(LoadTemplate, MissingResourceGivesAnEmptyBitmap) { EXPECT_TRUE(LoadTemplate(424242).empty()); }

}  // namespace
}  // namespace karvelo
