#include <gtest/gtest.h>

#include "platform/x11/x11_desktop.h"
#include "test_window.h"

namespace karvelo {
namespace {

using testing_x11::TestDisplay;
using testing_x11::TestWindow;
using testing_x11::WindowLayout;

constexpr uint32_t kBackground = 0x204060;
constexpr uint32_t kMarkA = 0xFF8000;
constexpr uint32_t kMarkB = 0x00FF7F;
constexpr uint32_t kMarkC = 0xFEE202;

WindowLayout Marked() {
  WindowLayout layout;
  layout.className = "KarveloCapture";
  layout.position = {200, 150};
  layout.size = {600, 500};
  layout.background = kBackground;
  layout.pixels = {{{0, 0}, kMarkA}, {{37, 23}, kMarkB}, {{599, 499}, kMarkC}};
  return layout;
}

class X11Capture : public testing::TestWithParam<bool> {
 protected:
  TestDisplay& display = TestDisplay::Shared();
  X11Desktop desktop{X11Desktop::Options{.useSharedMemory = GetParam()}};
};

TEST_P(X11Capture, WindowCaptureShowsItsKnownPixels) {
  ASSERT_EQ(desktop.CapturesWithSharedMemory(), GetParam());
  TestWindow w(display, Marked());
  desktop.SetForeground(w.id());
  WindowRect rect;
  ASSERT_TRUE(desktop.GetWindowRect(w.id(), rect));
  const Point origin = w.ClientOrigin();

  Bitmap shot;
  ASSERT_TRUE(desktop.CaptureScreen(rect.left, rect.top, rect.right - 1, rect.bottom - 1, shot));
  ASSERT_EQ(shot.width, rect.width());
  ASSERT_EQ(shot.height, rect.height());
  const int32_t dx = origin.x - rect.left, dy = origin.y - rect.top;
  EXPECT_EQ(shot.at(dx + 0, dy + 0), kMarkA);
  EXPECT_EQ(shot.at(dx + 37, dy + 23), kMarkB);
  EXPECT_EQ(shot.at(dx + 599, dy + 499), kMarkC);
  EXPECT_EQ(shot.at(dx + 300, dy + 250), kBackground);
  EXPECT_EQ(shot.at(dx + 38, dy + 23), kBackground);
}

TEST_P(X11Capture, RectangleReachingOffScreenIsBlackThere) {
  WindowLayout layout = Marked();
  layout.position = {0, 0};
  TestWindow w(display, layout);
  desktop.SetForeground(w.id());
  const Point origin = w.ClientOrigin();

  Bitmap shot;
  ASSERT_TRUE(desktop.CaptureScreen(origin.x - 2000, origin.y + 23, origin.x + 37, origin.y + 23, shot));
  ASSERT_EQ(shot.width, 2038);
  EXPECT_EQ(shot.at(2037, 0), kMarkB);
  EXPECT_EQ(shot.at(0, 0), 0u);
  EXPECT_TRUE(desktop.CaptureScreen(2000, 2000, 2009, 2009, shot));
  EXPECT_EQ(shot.pixels, std::vector<uint32_t>(100, 0));
}

INSTANTIATE_TEST_SUITE_P(Methods, X11Capture, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "SharedMemory" : "GetImage";
                         });

}  // namespace
}  // namespace karvelo
