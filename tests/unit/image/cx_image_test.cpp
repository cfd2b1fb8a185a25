#include "screen/cx_image.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/pixel_art.h"

namespace karvelo {
namespace {

using test::IndexedBitmap;
using test::PixelArt;

uint32_t HeaderField(const CxImage& image, size_t offset) {
  uint32_t value = 0;
  std::memcpy(&value, image.Data() + offset, sizeof value);
  return value;
}

struct LayoutCase {
  int32_t width;
  int32_t depth;
  int32_t bitsPerPixel;
  int32_t stride;
  int32_t paletteSize;
};

class CxImageLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CxImageLayout, NormalisesDepthAndPadsRowsToFourBytes) {
  const LayoutCase& c = GetParam();
  Bitmap bitmap(c.width, 3);
  bitmap.depth = c.depth;
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(bitmap));
  EXPECT_EQ(image.BitsPerPixel(), c.bitsPerPixel);
  EXPECT_EQ(image.Stride(), c.stride);
  EXPECT_EQ(image.PaletteSize(), c.paletteSize);
  EXPECT_EQ(image.IsIndexed(), c.paletteSize != 0);
  EXPECT_EQ(image.ImageSize(), static_cast<size_t>(c.stride) * 3);
  // The information header: size, width, height (positive: bottom-up), planes
  // and bit count, image size, colours used.
  EXPECT_EQ(HeaderField(image, 0), 40u);
  EXPECT_EQ(HeaderField(image, 4), static_cast<uint32_t>(c.width));
  EXPECT_EQ(HeaderField(image, 8), 3u);
  EXPECT_EQ(HeaderField(image, 12), 1u | (static_cast<uint32_t>(c.bitsPerPixel) << 16));
  EXPECT_EQ(HeaderField(image, 20), static_cast<uint32_t>(c.stride) * 3);
  EXPECT_EQ(HeaderField(image, 32), static_cast<uint32_t>(c.paletteSize));
  EXPECT_EQ(image.Bits() - image.Data(), 40 + 4 * c.paletteSize);
}

INSTANTIATE_TEST_SUITE_P(Depths, CxImageLayout,
                         ::testing::Values(LayoutCase{1, 0, 1, 4, 2}, LayoutCase{33, 1, 1, 8, 2},
                                           LayoutCase{8, 2, 4, 4, 16}, LayoutCase{9, 4, 4, 8, 16},
                                           LayoutCase{4, 5, 8, 4, 256}, LayoutCase{5, 8, 8, 8, 256},
                                           LayoutCase{3, 16, 24, 12, 0}, LayoutCase{4, 24, 24, 12, 0},
                                           LayoutCase{5, 32, 24, 16, 0}));

TEST(CxImage, StoresRowsBottomUpAsBlueGreenRed) {
  const Bitmap bitmap = PixelArt({"ab", "cc"}, {{'a', 0x102030}, {'b', 0x405060}, {'c', 0}});
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(bitmap));
  const uint8_t* lastStorageRow = image.Bits() + image.Stride();
  EXPECT_EQ(lastStorageRow[0], 0x30);  // top-left pixel: blue, green, red
  EXPECT_EQ(lastStorageRow[1], 0x20);
  EXPECT_EQ(lastStorageRow[2], 0x10);
  EXPECT_EQ(lastStorageRow[3], 0x60);
  EXPECT_EQ(image.Row(0), lastStorageRow);
  EXPECT_EQ(image.GetPixelColor(1, 0), 0x405060u);
}

TEST(CxImage, PacksIndexedPixelsMostSignificantBitsFirst) {
  CxImage oneBit;
  ASSERT_TRUE(oneBit.CreateFromBitmap(IndexedBitmap(3, 1, 1, {0, 0xFFFFFF}, {1, 0, 1})));
  EXPECT_EQ(oneBit.Row(0)[0], 0b1010'0000);

  CxImage fourBit;
  ASSERT_TRUE(fourBit.CreateFromBitmap(IndexedBitmap(3, 1, 4, std::vector<uint32_t>(16), {0xA, 0x3, 0xF})));
  EXPECT_EQ(fourBit.Row(0)[0], 0xA3);
  EXPECT_EQ(fourBit.Row(0)[1], 0xF0);
}

TEST(CxImage, MakeBitmapGivesBackThePicture) {
  const Bitmap trueColour = PixelArt({"abc", "cba"}, {{'a', 0x123456}, {'b', 0xFEDCBA}, {'c', 0x00FF00}});
  const Bitmap indexed = IndexedBitmap(3, 2, 4, {0x111111, 0x222222, 0x333333}, {0, 1, 2, 2, 1, 0});
  for (const Bitmap* original : {&trueColour, &indexed}) {
    CxImage image;
    ASSERT_TRUE(image.CreateFromBitmap(*original));
    const Bitmap copy = image.MakeBitmap();
    EXPECT_EQ(copy.width, original->width);
    EXPECT_EQ(copy.height, original->height);
    EXPECT_EQ(copy.depth, original->depth);
    EXPECT_EQ(copy.pixels, original->pixels);
    for (int32_t i = 0; i < static_cast<int32_t>(original->palette.size()); ++i) {
      EXPECT_EQ(copy.palette[i], original->palette[i]);
    }
  }
}

TEST(CxImage, ThirtyTwoBitCaptureBecomesTrueColourAndEightBitIndexed) {
  Bitmap deep(2, 2, 0xABCDEF);
  deep.depth = 32;
  CxImage trueColour;
  ASSERT_TRUE(trueColour.CreateFromBitmap(deep));
  EXPECT_EQ(trueColour.BitsPerPixel(), 24);
  EXPECT_FALSE(trueColour.IsIndexed());
  EXPECT_EQ(trueColour.GetPixelColor(1, 1), 0xABCDEFu);

  CxImage indexed;
  ASSERT_TRUE(indexed.CreateFromBitmap(IndexedBitmap(2, 1, 8, {0, 0x00FF00}, {1, 0})));
  EXPECT_TRUE(indexed.IsIndexed());
  EXPECT_EQ(indexed.GetPixelColor(0, 0), 0x00FF00u);
  EXPECT_EQ(indexed.GetPixelColor(1, 0), 0u);
}

TEST(CxImage, SetPixelColorWritesInsideAndIgnoresOutside) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(Bitmap(2, 2, 0x111111)));
  image.SetPixelColor(1, 0, 0xAA5500);
  for (const auto& [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}}) image.SetPixelColor(x, y, 0xFFFFFF);
  EXPECT_EQ(image.MakeBitmap().pixels, (std::vector<uint32_t>{0x111111, 0xAA5500, 0x111111, 0x111111}));
  EXPECT_EQ(image.GetPixelColor(2, 0), 0u);
}

TEST(CxImage, SetPixelColorOnIndexedPictureStoresTheNearestEntry) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(IndexedBitmap(2, 1, 1, {0x000000, 0xFFFFFF}, {0, 0})));
  image.SetPixelColor(1, 0, 0xF0E0D0);
  EXPECT_EQ(image.GetPixelColor(1, 0), 0xFFFFFFu);
}

TEST(CxImage, NearestIndexPrefersTheLowerOfEqualDistances) {
  // 0x000010 and 0x000030 are both 16 away from 0x000020.
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(IndexedBitmap(1, 1, 4, {0xFF0000, 0x000010, 0x000030}, {0})));
  EXPECT_EQ(image.GetNearestIndex(0x000020), 1);
  EXPECT_EQ(image.GetNearestIndex(0x000030), 2);
  EXPECT_EQ(image.GetNearestIndex(0xFE0101), 0);
}

TEST(CxImage, NearestIndexLooksOnlyAtImportantColoursWhenTheHeaderNamesThem) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(IndexedBitmap(1, 1, 4, {0x000000, 0x808080, 0xFFFFFF}, {0})));
  const uint32_t important = 2;
  std::memcpy(image.Data() + 36, &important, sizeof important);
  EXPECT_EQ(image.GetNearestIndex(0xFFFFFF), 1);
}

TEST(CxImage, NearestIndexRemembersTheLastQuery) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(IndexedBitmap(1, 1, 1, {0x000000, 0xFFFFFF}, {0})));
  EXPECT_EQ(image.GetNearestIndex(0xEEEEEE), 1);
  // Swap the palette behind the buffer's back: the cached answer still comes.
  std::memset(image.Data() + 40 + 4, 0, 3);
  std::memset(image.Data() + 40, 0xFF, 3);
  EXPECT_EQ(image.GetNearestIndex(0xEEEEEE), 1);
  EXPECT_EQ(image.GetNearestIndex(0xEEEEEF), 0);
}

TEST(CxImage, RefusesPicturesItCannotHoldAndDropsTheOldOne) {
  CxImage image;
  ASSERT_TRUE(image.CreateFromBitmap(Bitmap(1, 1)));
  Bitmap inconsistent(2, 2);
  inconsistent.pixels.pop_back();
  Bitmap huge;
  huge.width = 1 << 14;
  huge.height = 1 << 14;
  for (const Bitmap* bad : {&inconsistent, &huge}) {
    EXPECT_FALSE(image.CreateFromBitmap(*bad));
    EXPECT_FALSE(image.IsValid());
    EXPECT_TRUE(image.MakeBitmap().empty());
  }
  EXPECT_FALSE(image.CreateFromBitmap(Bitmap()));
}

}  // namespace
}  // namespace karvelo
