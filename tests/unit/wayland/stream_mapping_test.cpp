// Stream pixels and pointer coordinates of one monitor, at the scales desktops
// use and with monitors side by side.
#include "platform/wayland/stream_mapping.h"

#include <gtest/gtest.h>

namespace karvelo {
namespace {

struct MappingCase {
  const char* name;
  WindowRect area;  // logical, on the desktop
  Size frame;       // stream pixels
  Point pixel;
  StreamPoint expectedStream;   // the pixel's centre
  StreamPoint expectedDesktop;  // the same on the desktop
};

const MappingCase kCases[] = {
    {"scale 1, top-left pixel", {0, 0, 1280, 1024}, {1280, 1024}, {0, 0}, {0.5, 0.5}, {0.5, 0.5}},
    {"scale 1, last pixel", {0, 0, 1280, 1024}, {1280, 1024}, {1279, 1023}, {1279.5, 1023.5}, {1279.5, 1023.5}},
    {"scale 1.25", {0, 0, 1536, 864}, {1920, 1080}, {100, 200}, {80.4, 160.4}, {80.4, 160.4}},
    {"scale 1.25, last pixel", {0, 0, 1536, 864}, {1920, 1080}, {1919, 1079}, {1535.6, 863.6}, {1535.6, 863.6}},
    {"scale 2", {0, 0, 640, 512}, {1280, 1024}, {101, 51}, {50.75, 25.75}, {50.75, 25.75}},
    {"right of two monitors, scale 1", {1280, 0, 2560, 1024}, {1280, 1024}, {10, 20}, {10.5, 20.5}, {1290.5, 20.5}},
    {"right monitor scale 2 beside a scale 1 one", {1920, 0, 2880, 540}, {1920, 1080}, {400, 300},
     {200.25, 150.25}, {2120.25, 150.25}},
    {"left monitor lower than the right one", {0, 200, 1280, 1224}, {1280, 1024}, {5, 5}, {5.5, 5.5}, {5.5, 205.5}},
};

class StreamMappingCases : public ::testing::TestWithParam<MappingCase> {};

TEST_P(StreamMappingCases, PixelToPointerAndBackLandOnTheSamePixel) {
  const MappingCase& c = GetParam();
  const StreamMapping mapping(c.area, c.frame);
  ASSERT_TRUE(mapping.valid());

  const StreamPoint inStream = mapping.PixelToStream(c.pixel);
  EXPECT_NEAR(inStream.x, c.expectedStream.x, 1e-9);
  EXPECT_NEAR(inStream.y, c.expectedStream.y, 1e-9);
  EXPECT_EQ(mapping.StreamToPixel(inStream), c.pixel);

  const StreamPoint onDesktop = mapping.PixelToDesktop(c.pixel);
  EXPECT_NEAR(onDesktop.x, c.expectedDesktop.x, 1e-9);
  EXPECT_NEAR(onDesktop.y, c.expectedDesktop.y, 1e-9);
  Point back{-1, -1};
  ASSERT_TRUE(mapping.DesktopToPixel(onDesktop, back));
  EXPECT_EQ(back, c.pixel);
}

INSTANTIATE_TEST_SUITE_P(Monitors, StreamMappingCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

TEST(StreamMapping, EveryPixelOfAScaledRowIsReachedByThePointer) {
  for (const Size frame : {Size{1920, 1080}, Size{1280, 1024}}) {
    for (const int32_t logicalWidth : {1920, 1536, 960}) {
      const StreamMapping mapping({0, 0, logicalWidth, logicalWidth * frame.height / frame.width}, frame);
      for (int32_t x = 0; x < frame.width; ++x) {
        ASSERT_EQ(mapping.StreamToPixel(mapping.PixelToStream({x, 7})).x, x)
            << "frame " << frame.width << ", logical width " << logicalWidth;
      }
    }
  }
}

TEST(StreamMapping, DesktopPointsOnTheOtherMonitorAreNotInThisStream) {
  const StreamMapping left({0, 0, 1280, 1024}, {1280, 1024});
  const StreamMapping right({1280, 0, 2560, 1024}, {2560, 2048});
  Point pixel;
  EXPECT_FALSE(left.DesktopToPixel({1280.0, 10.0}, pixel));
  ASSERT_TRUE(right.DesktopToPixel({1280.0, 10.0}, pixel));
  EXPECT_EQ(pixel, (Point{0, 20}));
  EXPECT_FALSE(right.DesktopToPixel({1279.9, 10.0}, pixel));
  EXPECT_FALSE(right.DesktopToPixel({2000.0, 1024.0}, pixel));
}

TEST(StreamMapping, WithoutAStreamSizeNothingMaps) {
  const StreamMapping none({0, 0, 1280, 1024}, {0, 0});
  EXPECT_FALSE(none.valid());
  Point pixel;
  EXPECT_FALSE(none.DesktopToPixel({5, 5}, pixel));
}

}  // namespace
}  // namespace karvelo
