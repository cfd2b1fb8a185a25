#include "screen/png_io.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/pixel_art.h"

namespace karvelo {
namespace {

TEST(PngIo, EncodedPictureDecodesToTheSamePixels) {
  const Bitmap picture = test::PixelArt({"abc", "cab"}, {{'a', 0x010203}, {'b', 0xFFFEFD}, {'c', 0x7F8081}});
  const Bitmap decoded = DecodePng(EncodePng(picture));
  EXPECT_EQ(decoded.width, 3);
  EXPECT_EQ(decoded.height, 2);
  EXPECT_EQ(decoded.depth, 24);
  EXPECT_EQ(decoded.pixels, picture.pixels);
}

TEST(PngIo, IndexedPictureIsWrittenWithItsColours) {
  const Bitmap indexed = test::IndexedBitmap(2, 1, 8, {0x00FF00, 0x0000FF}, {1, 0});
  EXPECT_EQ(DecodePng(EncodePng(indexed)).pixels, (std::vector<uint32_t>{0x0000FF, 0x00FF00}));
}

TEST(PngIo, FilesRoundTrip) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "png_io_test.png").string();
  const Bitmap picture(4, 3, 0x336699);
  ASSERT_TRUE(WritePngFile(path, picture));
  EXPECT_EQ(ReadPngFile(path).pixels, picture.pixels);
  std::filesystem::remove(path);
}

TEST(PngIo, BadInputGivesEmptyResults) {
  EXPECT_TRUE(DecodePng("").empty());
  EXPECT_TRUE(DecodePng("\x89PNG\r\n\x1a\n but not really").empty());
  EXPECT_TRUE(ReadPngFile("/nonexistent/karvelo.png").empty());
  EXPECT_TRUE(EncodePng(Bitmap()).empty());
  EXPECT_FALSE(WritePngFile("/nonexistent/dir/out.png", Bitmap(1, 1)));
}

}  // namespace
}  // namespace karvelo
