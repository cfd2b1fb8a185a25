// The last frame of a screen-cast stream: buffers without pixels mean "no
// change", the picture is kept; the game's rectangle is cut out of it.
#include "platform/wayland/frame_keeper.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvelo {
namespace {

// A BGRx buffer whose pixel (x, y) is 0xFF000000 | seed + y * 1000 + x: the
// x byte set, as compositors send it.
std::vector<uint8_t> Buffer(int32_t width, int32_t height, int32_t stride, uint32_t seed) {
  std::vector<uint8_t> bytes(static_cast<size_t>(stride) * height, 0xEE);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t v = 0xFF000000u | (seed + static_cast<uint32_t>(y * 1000 + x));
      for (int b = 0; b < 4; ++b) bytes[static_cast<size_t>(y) * stride + x * 4 + b] = static_cast<uint8_t>(v >> (8 * b));
    }
  }
  return bytes;
}

uint32_t Expected(uint32_t seed, int32_t x, int32_t y) { return (seed + static_cast<uint32_t>(y * 1000 + x)) & 0xFFFFFFu; }

TEST(FrameKeeper, NothingToCopyBeforeTheFirstFrame) {
  FrameKeeper keeper;
  Bitmap out;
  EXPECT_FALSE(keeper.HasFrame());
  EXPECT_FALSE(keeper.Copy(0, 0, 9, 9, out));
  EXPECT_FALSE(keeper.FrameBlack());
}

TEST(FrameKeeper, CopiesTheRectangleWithoutTheAlphaByteAndPadsOutsideWithBlack) {
  FrameKeeper keeper;
  const auto bytes = Buffer(40, 30, 40 * 4 + 12, 0x10000);
  ASSERT_TRUE(keeper.Offer(bytes.data(), bytes.size(), 40, 30, 40 * 4 + 12, false));
  Bitmap out;
  ASSERT_TRUE(keeper.Copy(35, -2, 44, 3, out));
  ASSERT_EQ(out.width, 10);
  ASSERT_EQ(out.height, 6);
  EXPECT_EQ(out.at(0, 2), Expected(0x10000, 35, 0));
  EXPECT_EQ(out.at(4, 5), Expected(0x10000, 39, 3));
  EXPECT_EQ(out.at(5, 2), 0u);  // right of the frame
  EXPECT_EQ(out.at(0, 0), 0u);  // above it
  EXPECT_EQ(keeper.FrameSize(), (Size{40, 30}));
}

// Buffers the stream sends that carry no picture: each leaves the last frame.
struct EmptyBufferCase {
  const char* what;
  bool noData;
  size_t bytes;  // SIZE_MAX: the whole buffer
  int32_t width, height, stride;
  bool corrupted;
};

TEST(FrameKeeper, BuffersWithoutAPictureKeepTheLastFrame) {
  const EmptyBufferCase cases[] = {
      {"no memory mapped", true, SIZE_MAX, 20, 10, 80, false},
      {"empty chunk (cursor or damage only)", false, 0, 20, 10, 80, false},
      {"short chunk", false, 20 * 4 * 9, 20, 10, 80, false},
      {"marked corrupted", false, SIZE_MAX, 20, 10, 80, true},
      {"no size negotiated", false, SIZE_MAX, 0, 0, 80, false},
      {"stride shorter than a row", false, SIZE_MAX, 20, 10, 40, false},
  };
  for (const EmptyBufferCase& c : cases) {
    SCOPED_TRACE(c.what);
    FrameKeeper keeper;
    const auto first = Buffer(20, 10, 80, 0x20000);
    ASSERT_TRUE(keeper.Offer(first.data(), first.size(), 20, 10, 80, false));

    const auto other = Buffer(20, 10, 80, 0x50000);
    EXPECT_FALSE(keeper.Offer(c.noData ? nullptr : other.data(), c.bytes == SIZE_MAX ? other.size() : c.bytes,
                              c.width, c.height, c.stride, c.corrupted));
    Bitmap out;
    ASSERT_TRUE(keeper.Copy(0, 0, 19, 9, out));
    EXPECT_EQ(out.at(3, 4), Expected(0x20000, 3, 4));
    EXPECT_EQ(out.at(19, 9), Expected(0x20000, 19, 9));
    EXPECT_EQ(keeper.Frames(), 1u);
  }
}

TEST(FrameKeeper, ANewFrameReplacesTheLastOneAlsoAtANewSize) {
  FrameKeeper keeper;
  const auto first = Buffer(20, 10, 80, 0x20000);
  ASSERT_TRUE(keeper.Offer(first.data(), first.size(), 20, 10, 80, false));
  const auto second = Buffer(30, 12, 120, 0x30000);
  ASSERT_TRUE(keeper.Offer(second.data(), second.size(), 30, 12, 120, false));
  Bitmap out;
  ASSERT_TRUE(keeper.Copy(25, 11, 29, 11, out));
  EXPECT_EQ(out.at(0, 0), Expected(0x30000, 25, 11));
  EXPECT_EQ(keeper.FrameSize(), (Size{30, 12}));
  EXPECT_EQ(keeper.Frames(), 2u);
}

TEST(FrameKeeper, AnAllBlackFrameIsToldApart) {
  FrameKeeper keeper;
  std::vector<uint8_t> black(16 * 8 * 4, 0);
  for (size_t i = 3; i < black.size(); i += 4) black[i] = 0xFF;  // only the x byte set
  ASSERT_TRUE(keeper.Offer(black.data(), black.size(), 16, 8, 64, false));
  EXPECT_TRUE(keeper.FrameBlack());
  black[4 * 37] = 1;  // one blue pixel
  ASSERT_TRUE(keeper.Offer(black.data(), black.size(), 16, 8, 64, false));
  EXPECT_FALSE(keeper.FrameBlack());
}

}  // namespace
}  // namespace karvelo
