#include "screen/pixel_search.h"

#include <gtest/gtest.h>

#include "support/match_tolerance_scope.h"
#include "support/pixel_art.h"

namespace karvelo {
namespace {

using test::IndexedBitmap;
using test::MatchToleranceScope;
using test::PixelArt;

const std::map<char, uint32_t> kLegend = {{'.', 0x000000}, {'r', 0xFF0000}, {'g', 0x00FF00}, {'b', 0x0000FF},
                                          {'w', 0xFFFFFF}};

constexpr Point kUntouched{1234, 5678};

// --- FindTemplate ---

TEST(FindTemplate, TemplateOfTheHaystacksSizeIsTriedAtExactlyOnePosition) {
  const Bitmap picture = PixelArt({"rgb", "gbr", "brg", "rrr"}, kLegend);
  Point at = kUntouched;
  ASSERT_TRUE(FindTemplate(picture, picture, at));
  EXPECT_EQ(at, (Point{1, 2}));  // (0 + 3/2, 0 + 4/2)
}

TEST(FindTemplate, TemplateOnePixelLargerNeverMatches) {
  const Bitmap haystack(4, 4, 0x808080);
  for (const Bitmap& templ : {Bitmap(5, 4, 0x808080), Bitmap(4, 5, 0x808080)}) {
    Point at = kUntouched;
    EXPECT_FALSE(FindTemplate(haystack, templ, at));
    EXPECT_EQ(at, kUntouched);
  }
}

TEST(FindTemplate, FirstMatchInReadingOrderGivesTheCentre) {
  const Bitmap haystack = PixelArt({"......",
                                    "....rg",
                                    ".rg...",
                                    "......"},
                                   kLegend);
  Point at;
  ASSERT_TRUE(FindTemplate(haystack, PixelArt({"rg"}, kLegend), at));
  EXPECT_EQ(at, (Point{5, 1}));
}

struct ToleranceCase {
  int tolerance;
  uint32_t haystackPixel;
  bool found;
};

class FindTemplateTolerance : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(FindTemplateTolerance, EachChannelWithinMatchTolerance) {
  const ToleranceCase& c = GetParam();
  MatchToleranceScope scope(c.tolerance);
  Bitmap haystack(3, 2, 0x000000);
  haystack.at(2, 1) = c.haystackPixel;
  Point at;
  EXPECT_EQ(FindTemplate(haystack, Bitmap(1, 1, 0x646464), at), c.found);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, FindTemplateTolerance,
                         ::testing::Values(ToleranceCase{35, Rgb(135, 135, 135), true},
                                           ToleranceCase{35, Rgb(65, 65, 65), true},
                                           ToleranceCase{35, Rgb(136, 135, 135), false},
                                           ToleranceCase{35, Rgb(135, 64, 135), false},
                                           ToleranceCase{35, Rgb(100, 100, 136), false},
                                           ToleranceCase{0, Rgb(100, 100, 100), true},
                                           ToleranceCase{0, Rgb(100, 100, 101), false}));

TEST(FindTemplate, IndexedPicturesMatchOnlyExactColoursWhateverTheTolerance) {
  MatchToleranceScope scope(35);
  const std::vector<uint32_t> palette = {0x000000, 0x646464, 0x656565};
  const Bitmap indexedHaystack = IndexedBitmap(2, 1, 8, palette, {0, 2});
  const Bitmap trueColourNear(1, 1, 0x646464);
  Point at;
  EXPECT_FALSE(FindTemplate(indexedHaystack, trueColourNear, at));
  EXPECT_FALSE(FindTemplate(Bitmap(2, 1, 0x656565), IndexedBitmap(1, 1, 8, palette, {1}), at));
  ASSERT_TRUE(FindTemplate(indexedHaystack, Bitmap(1, 1, 0x656565), at));
  EXPECT_EQ(at, (Point{1, 0}));
}

TEST(FindTemplate, NothingToConvertFindsNothing) {
  Point at = kUntouched;
  EXPECT_FALSE(FindTemplate(Bitmap(), Bitmap(), at));
  EXPECT_FALSE(FindTemplate(Bitmap(3, 3), Bitmap(), at));
  EXPECT_EQ(at, kUntouched);
}

// --- CountColorPixels ---

TEST(CountColorPixels, CountsPixelsWithEveryChannelWithinTolerance) {
  const Bitmap picture = PixelArt({"rgbw", "rr.."}, kLegend);
  EXPECT_EQ(CountColorPixels(picture, 0xFF0000, 0), 3);
  EXPECT_EQ(CountColorPixels(picture, Rgb(250, 5, 5), 5), 3);
  EXPECT_EQ(CountColorPixels(picture, Rgb(250, 5, 5), 4), 0);
  EXPECT_EQ(CountColorPixels(picture, 0x808080, 128), 8);
  EXPECT_EQ(CountColorPixels(Bitmap(), 0, 255), 0);
}

TEST(CountColorPixels, IndexedPicturesUseTheSameRule) {
  const Bitmap picture = IndexedBitmap(3, 1, 4, {0x000000, 0x0A0A0A, 0x141414}, {0, 1, 2});
  EXPECT_EQ(CountColorPixels(picture, 0x000000, 10), 2);
}

// --- FindColorPixel ---

// 5 x 4, red at (3, 0), (1, 2), (3, 2) and (1, 3).
Bitmap ScatteredRed() {
  return PixelArt({"...r.",
                   ".....",
                   ".r.r.",
                   ".r..."},
                  kLegend);
}

struct ScanCase {
  const char* name;
  int32_t left, top, right, bottom;
  int mode, direction;
  bool inclusive;
  bool found;
  Point point;
};

class FindColorPixelScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FindColorPixelScan, FindsByModeAndDirection) {
  const ScanCase& c = GetParam();
  Point at = kUntouched;
  EXPECT_EQ(FindColorPixel(ScatteredRed(), 0xFF0000, at, c.left, c.top, c.right, c.bottom, c.mode, c.direction,
                           c.inclusive),
            c.found);
  EXPECT_EQ(at, c.point);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindColorPixelScan,
    ::testing::Values(
        ScanCase{"RowsFromTop", 0, 0, 5, 4, kScanRows, kScanForward, false, true, {3, 0}},
        ScanCase{"RowsFromBottom", 0, 0, 5, 4, kScanRows, kScanBackward, false, true, {1, 3}},
        ScanCase{"RowsFromBottomLeftToRight", 0, 0, 5, 3, kScanRows, kScanBackward, false, true, {1, 2}},
        ScanCase{"LeftmostTopmostOfColumn", 0, 0, 5, 4, kScanWholeRect, kScanForward, false, true, {1, 2}},
        ScanCase{"RightmostTopmostOfColumn", 0, 0, 5, 4, kScanWholeRect, kScanBackward, false, true, {3, 0}},
        ScanCase{"RightAndBottomExclusive", 0, 0, 3, 2, kScanRows, kScanForward, false, false, {-1, -1}},
        ScanCase{"InclusiveAddsOne", 0, 0, 3, 2, kScanRows, kScanForward, true, true, {3, 0}},
        ScanCase{"ClippedToTheBitmap", 2, 1, 500, 900, kScanWholeRect, kScanBackward, false, true, {3, 2}},
        ScanCase{"NegativeCornerCountsAsZero", -7, -3, 2, 4, kScanRows, kScanForward, false, true, {1, 2}},
        ScanCase{"LeftAtWidthLeavesPointAlone", 5, 0, 9, 4, kScanRows, kScanForward, false, false, kUntouched},
        ScanCase{"LeftBeyondWidthLeavesPointAlone", 8, 0, 9, 4, kScanRows, kScanForward, true, false, kUntouched},
        ScanCase{"TopAtHeightLeavesPointAlone", 0, 4, 5, 9, kScanRows, kScanForward, false, false, kUntouched},
        ScanCase{"EmptyScanResetsPoint", 2, 2, 2, 4, kScanRows, kScanForward, false, false, {-1, -1}},
        ScanCase{"InvertedRectangleResetsPoint", 4, 3, 1, 0, kScanWholeRect, kScanForward, true, false, {-1, -1}},
        ScanCase{"NoRedInside", 4, 0, 5, 4, kScanRows, kScanForward, false, false, {-1, -1}},
        ScanCase{"UnknownModeFindsNothing", 0, 0, 5, 4, 2, kScanForward, false, false, {-1, -1}},
        ScanCase{"UnknownDirectionFindsNothing", 0, 0, 5, 4, kScanRows, 2, false, false, {-1, -1}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

TEST(FindColorPixel, MatchesWithinMatchToleranceAndExactlyOnIndexedPictures) {
  MatchToleranceScope scope(35);
  Point at;
  EXPECT_TRUE(FindColorPixel(Bitmap(1, 1, Rgb(220, 35, 35)), 0xFF0000, at, 0, 0, 1, 1, kScanRows, kScanForward, false));
  EXPECT_FALSE(FindColorPixel(Bitmap(1, 1, Rgb(219, 0, 0)), 0xFF0000, at, 0, 0, 1, 1, kScanRows, kScanForward, false));
  const Bitmap indexed = IndexedBitmap(2, 1, 8, {0xFE0000, 0xFF0000}, {0, 1});
  ASSERT_TRUE(FindColorPixel(indexed, 0xFF0000, at, 0, 0, 2, 1, kScanRows, kScanForward, false));
  EXPECT_EQ(at, (Point{1, 0}));
}

// --- BinarizeColor ---

TEST(BinarizeColor, InkWithinToleranceBecomesExactInkAndTheRestPaper) {
  const Bitmap source = PixelArt({"rgb", "w.r"}, kLegend);
  Bitmap result;
  EXPECT_TRUE(BinarizeColor(source, Rgb(250, 10, 10), 0x0000FF, result, 10));
  const uint32_t ink = Rgb(250, 10, 10);
  EXPECT_EQ(result.pixels, (std::vector<uint32_t>{ink, 0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF, ink}));
  EXPECT_EQ(result.depth, 24);
}

TEST(BinarizeColor, ReportsWhetherAnyPixelWasInk) {
  Bitmap result;
  EXPECT_FALSE(BinarizeColor(Bitmap(2, 2, 0x000000), 0xFFFFFF, 0x000000, result, 0));
  EXPECT_EQ(result.pixels, std::vector<uint32_t>(4, 0x000000));
}

TEST(BinarizeColor, ResultVariableHoldingTheSourceIsReplaced) {
  Bitmap picture = PixelArt({"rw", "wr"}, kLegend);
  EXPECT_TRUE(BinarizeColor(picture, 0xFFFFFF, 0x00FF00, picture, 0));
  EXPECT_EQ(picture.pixels, (std::vector<uint32_t>{0x00FF00, 0xFFFFFF, 0xFFFFFF, 0x00FF00}));
}

TEST(BinarizeColor, IndexedSourceStaysIndexedWithNearestEntries) {
  const Bitmap source = IndexedBitmap(3, 1, 8, {0x000000, 0xFFFFFF, 0xF0F0F0}, {0, 1, 2});
  Bitmap result;
  EXPECT_TRUE(BinarizeColor(source, 0xFFFFFF, 0x000000, result, 0x10));
  EXPECT_EQ(result.depth, 8);
  EXPECT_EQ(result.pixels, (std::vector<uint32_t>{0, 1, 1}));
}

TEST(BinarizeColor, SourceWithoutPictureLeavesResultAlone) {
  Bitmap result(1, 1, 0x123456);
  EXPECT_FALSE(BinarizeColor(Bitmap(), 0, 0, result, 0));
  EXPECT_EQ(result.pixels, std::vector<uint32_t>{0x123456});
}

}  // namespace
}  // namespace karvelo
