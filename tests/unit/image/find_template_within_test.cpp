// FindTemplateWithin searches a rectangle of a bitmap where its pixels lie,
// rows a whole bitmap width apart, with black beyond the bitmap's edges. Each
// case plants a template on a random grey picture (no chance matches) and
// searches a region at an edge, an odd offset or past the picture: the
// answer must be the planted spot and the same as searching a copy of the
// region.
#include <gtest/gtest.h>

#include <random>

#include "screen/bitmap_region.h"
#include "screen/pixel_search.h"
#include "support/match_tolerance_scope.h"
#include "support/pixel_art.h"

namespace karvelo {
namespace {

using test::MatchToleranceScope;
using test::PixelArt;

const std::map<char, uint32_t> kLegend = {{'.', 0x000000}, {'r', 0xFF0000}, {'g', 0x00FF00}, {'b', 0x0000FF}};

constexpr int32_t kSourceWidth = 150;
constexpr int32_t kSourceHeight = 40;

struct WithinCase {
  const char* name;
  std::vector<std::string> templ;
  Point plantedAt;  // the template's top-left pixel in the source; parts outside it are not drawn
  Rect region;
  int tolerance;
  bool found;
};

const std::vector<std::string> kColours = {"rgbrgb", "gbrgbr", "brgbrg", "rrggbb"};
const std::vector<std::string> kBlackRight = {"rgbrg.", "gbrgb.", "brgbr.", "rrggb."};
const std::vector<std::string> kBlackBelow = {"rgbrgb", "gbrgbr", "brgbrg", "......"};
const std::vector<std::string> kBlackLeftAndTop = {"......", ".brgbr", ".rgbrg", ".rggbb"};
const std::vector<std::string> kBlack = {"......", "......", "......", "......"};

class FindTemplateWithinCase : public ::testing::TestWithParam<WithinCase> {};

TEST_P(FindTemplateWithinCase, FindsThePlantedTemplateAsInACopyOfTheRegion) {
  const WithinCase& c = GetParam();
  MatchToleranceScope scope(c.tolerance);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> grey(80, 200);
  Bitmap source(kSourceWidth, kSourceHeight);
  for (uint32_t& pixel : source.pixels) {
    pixel = Rgb(static_cast<uint8_t>(grey(random)), static_cast<uint8_t>(grey(random)),
                static_cast<uint8_t>(grey(random)));
  }
  const Bitmap templ = PixelArt(c.templ, kLegend);
  for (int32_t ty = 0; ty < templ.height; ++ty) {
    for (int32_t tx = 0; tx < templ.width; ++tx) {
      const int32_t x = c.plantedAt.x + tx;
      const int32_t y = c.plantedAt.y + ty;
      if (x >= 0 && y >= 0 && x < kSourceWidth && y < kSourceHeight) source.at(x, y) = templ.at(tx, ty);
    }
  }

  Point inPlace{-7, -7};
  Point inCopy{-7, -7};
  const bool foundInPlace = FindTemplateWithin(source, c.region, templ, inPlace);
  const bool foundInCopy = FindTemplate(CopyBitmapRegion(source, c.region), templ, inCopy);
  EXPECT_EQ(foundInPlace, foundInCopy);
  EXPECT_EQ(inPlace, inCopy);
  ASSERT_EQ(foundInPlace, c.found);
  if (c.found) {
    EXPECT_EQ(inPlace, (Point{c.plantedAt.x - c.region.left + templ.width / 2,
                              c.plantedAt.y - c.region.top + templ.height / 2}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Regions, FindTemplateWithinCase,
    ::testing::Values(
        // Wider than a screening block, so candidates are screened in place.
        WithinCase{"InsideAtAnOddOffset", kColours, {101, 17}, {7, 5, 130, 32}, 35, true},
        WithinCase{"AtTheRightEdge", kColours, {144, 9}, {61, 3, 149, 20}, 35, true},
        WithinCase{"AtTheBottomEdge", kColours, {33, 36}, {3, 13, 120, 39}, 0, true},
        WithinCase{"OnePastTheRightAndBottomEdges", kColours, {144, 36}, {75, 20, 150, 40}, 35, true},
        WithinCase{"NarrowerThanABlock", kColours, {20, 11}, {17, 9, 29, 16}, 0, true},
        // The template's black edge lies in the black beyond the picture.
        WithinCase{"ReachingPastTheRightEdge", kBlackRight, {145, 30}, {40, 1, 150, 39}, 0, true},
        WithinCase{"ReachingPastTheBottomEdge", kBlackBelow, {90, 37}, {11, 21, 140, 40}, 35, true},
        WithinCase{"ReachingPastTheLeftAndTopEdges", kBlackLeftAndTop, {-1, -1}, {-3, -2, 90, 12}, 35, true},
        WithinCase{"NarrowerThanTheTemplateInside", kBlackRight, {145, 5}, {145, 0, 154, 15}, 0, true},
        WithinCase{"WhollyPastThePictureMatchesBlack", kBlack, {160, 50}, {160, 50, 170, 60}, 0, true},
        // Misses.
        WithinCase{"WhollyPastThePicture", kColours, {0, 0}, {160, 50, 170, 60}, 35, false},
        WithinCase{"PlantedPartlyLeftOfTheRegion", kColours, {100, 10}, {103, 0, 149, 39}, 35, false},
        WithinCase{"PlantedPartlyBelowTheRegion", kColours, {50, 30}, {0, 0, 149, 32}, 35, false},
        WithinCase{"CutByTheRightEdge", kColours, {146, 20}, {0, 0, 150, 40}, 35, false}),
    [](const ::testing::TestParamInfo<WithinCase>& info) { return info.param.name; });

TEST(FindTemplateWithin, RegionsNoCopyCouldHoldFindNothing) {
  const Bitmap source(4, 4, 0x000000);
  const Bitmap templ(1, 1, 0x000000);
  Point at{-7, -7};
  EXPECT_FALSE(FindTemplateWithin(source, {2, 2, 1, 3}, templ, at));           // empty
  EXPECT_FALSE(FindTemplateWithin(source, {0, 0, 9000, 9000}, templ, at));     // oversized
  EXPECT_FALSE(FindTemplateWithin(source, {0, 0, 3, 3}, Bitmap(5, 1, 0), at));  // template wider
  EXPECT_EQ(at, (Point{-7, -7}));
}

}  // namespace
}  // namespace karvelo
