// Screen capture of the Windows desktop adapter: exact pixels of a window of known picture.
#include <gtest/gtest.h>

#include "integration/win32_platform/test_window.h"
#include "platform/win32/win32_desktop.h"

namespace karvelo {
namespace {

using testing_win32::PatternColor;
using testing_win32::TestWindow;
using testing_win32::Layout;


// Every pixel that differs from the pattern, as "x,y" texts, at most a few.
std::vector<std::string> Mismatches(const Bitmap& b, Point patternOrigin) {
  std::vector<std::string> out;
  for (int32_t y = 0; y < b.height && out.size() < 5; ++y) {
    for (int32_t x = 0; x < b.width && out.size() < 5; ++x) {
      if (b.at(x, y) != PatternColor(x - patternOrigin.x, y - patternOrigin.y)) {
        std::string at = std::to_string(x);
        at += ',';
        out.push_back(at + std::to_string(y));
      }
    }
  }
  return out;
}

class Win32Capture : public testing::Test {
 protected:
  Win32Desktop desktop;
};

TEST_F(Win32Capture, WindowCaptureShowsItsKnownPixels) {
  TestWindow w(Layout(L"KarveloPattern", {137, 91}, {333, 257}));
  WindowRect rect;
  ASSERT_TRUE(desktop.GetWindowRect(w.id(), rect));
  Bitmap b;
  ASSERT_TRUE(desktop.CaptureScreen(rect.left, rect.top, rect.right - 1, rect.bottom - 1, b));
  ASSERT_EQ(b.width, 333);
  ASSERT_EQ(b.height, 257);
  EXPECT_EQ(b.depth, 24);
  EXPECT_EQ(Mismatches(b, {0, 0}), std::vector<std::string>{});
}

struct PartCase {
  const char* name;
  int32_t left, top, right, bottom;  // inclusive, inside the window
};

class Win32CaptureParts : public Win32Capture, public testing::WithParamInterface<PartCase> {};

TEST_P(Win32CaptureParts, PartOfTheWindowIsExact) {
  const Point at{200, 150};
  TestWindow w(Layout(L"KarveloPattern", at, {400, 300}));
  const PartCase& c = GetParam();
  Bitmap b;
  ASSERT_TRUE(desktop.CaptureScreen(at.x + c.left, at.y + c.top, at.x + c.right, at.y + c.bottom, b));
  ASSERT_EQ(b.width, c.right - c.left + 1);
  ASSERT_EQ(b.height, c.bottom - c.top + 1);
  EXPECT_EQ(Mismatches(b, {-c.left, -c.top}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rectangles, Win32CaptureParts,
                         testing::Values(PartCase{"OnePixel", 17, 23, 17, 23},
                                         PartCase{"OneRow", 0, 299, 399, 299},
                                         PartCase{"OneColumn", 399, 0, 399, 299},
                                         PartCase{"OddInside", 3, 5, 250, 201}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32Capture, RectangleReachingOffScreenIsBlackThere) {
  TestWindow w(Layout(L"KarveloPattern", {0, 0}, {64, 48}));
  Bitmap b;
  ASSERT_TRUE(desktop.CaptureScreen(-10, -6, 29, 19, b));
  ASSERT_EQ(b.width, 40);
  ASSERT_EQ(b.height, 26);
  for (int32_t y = 0; y < b.height; ++y) {
    for (int32_t x = 0; x < b.width; ++x) {
      const uint32_t expected = x < 10 || y < 6 ? 0u : PatternColor(x - 10, y - 6);
      ASSERT_EQ(b.at(x, y), expected) << "at " << x << "," << y;
    }
  }
  const Size screen = desktop.ScreenSize();
  ASSERT_TRUE(desktop.CaptureScreen(screen.width + 5, 0, screen.width + 9, 3, b));
  EXPECT_EQ(b.pixels, std::vector<uint32_t>(20, 0u));
}

TEST_F(Win32Capture, EmptyAndHugeRectanglesAreRefused) {
  Bitmap b;
  EXPECT_FALSE(desktop.CaptureScreen(10, 10, 9, 20, b));
  EXPECT_FALSE(desktop.CaptureScreen(0, 0, 100'000, 100'000, b));
}

}  // namespace
}  // namespace karvelo
