#include "screen/screen_capture.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"
#include "support/pixel_art.h"

namespace karvelo {
namespace {

using test::PixelArt;

const std::map<char, uint32_t> kLegend = {{'.', 0x000000}, {'r', 0xFF0000}, {'g', 0x00FF00}, {'w', 0xFFFFFF}};
constexpr uint32_t kBackground = 0x336699;

// A 6 x 4 window at screen (100, 50) with a red-green mark at window (3, 2).
class ScreenCaptureTest : public ::testing::Test {
 protected:
  ScreenCaptureTest() {
    desktop.SetBackground(kBackground);
    FakeWindow w;
    w.rect = {100, 50, 106, 54};
    w.content = PixelArt({"......",
                          "......",
                          "...rg.",
                          "wwwwww"},
                         kLegend);
    window = desktop.AddWindow(w);
  }

  FakeDesktop desktop;
  WindowId window = 0;
  ScreenCapture capture{desktop};
};

TEST_F(ScreenCaptureTest, CaptureScreenRegionReadsTheScreenRectangleInclusive) {
  Bitmap out;
  ASSERT_TRUE(capture.CaptureScreenRegion({102, 51, 105, 52}, out));
  EXPECT_EQ(out.pixels, PixelArt({"....", ".rg."}, kLegend).pixels);
}

TEST_F(ScreenCaptureTest, CaptureWindowKeepsTheWholeWindowRectangle) {
  capture.CaptureWindow(window);
  EXPECT_EQ(capture.windowCapture().width, 6);
  EXPECT_EQ(capture.windowCapture().height, 4);
  EXPECT_EQ(capture.windowCapture().at(4, 2), 0x00FF00u);
}

TEST_F(ScreenCaptureTest, CaptureRegionOfTheWindowCopiesFromTheCaptureNotTheScreen) {
  capture.CaptureWindow(window);
  desktop.Window(window).content = Bitmap(6, 4, 0x000000);
  const Bitmap region = capture.CaptureRegion(window, {3, 2, 6, 3});
  EXPECT_EQ(region.pixels, PixelArt({"rg..", "www."}, kLegend).pixels);  // column 6 lies outside: black
}

TEST_F(ScreenCaptureTest, CapturingPartOfTheWindowReadsOnlyThatPartAndKeepsWindowCoordinates) {
  capture.CaptureWindow(window, {2, 1, 4, 9});  // clipped to the window's bottom row
  EXPECT_EQ(desktop.lastCapture(), (WindowRect{102, 51, 105, 54}));
  EXPECT_EQ(capture.windowCaptureOrigin(), (Point{2, 1}));
  const Bitmap region = capture.CaptureRegion(window, {1, 2, 5, 3});
  EXPECT_EQ(region.pixels, PixelArt({"..rg.", ".www."}, kLegend).pixels);  // columns 1 and 5 were not read: black
  Point at;
  ASSERT_TRUE(capture.FindTemplateInRegion(window, PixelArt({"rg", "ww"}, kLegend), {0, 0, 5, 3}, at));
  EXPECT_EQ(at, (Point{4, 3}));
}

TEST_F(ScreenCaptureTest, APartOutsideTheWindowCapturesNothing) {
  capture.CaptureWindow(window, {6, 0, 9, 3});
  EXPECT_TRUE(capture.windowCapture().empty());
  EXPECT_EQ(capture.CaptureRegion(window, {5, 3, 5, 3}).pixels, (std::vector<uint32_t>{0}));
}

TEST_F(ScreenCaptureTest, CaptureRegionOfTheDesktopWindowReadsTheScreen) {
  const Bitmap region = capture.CaptureRegion(desktop.DesktopWindow(), {99, 52, 100, 52});
  EXPECT_EQ(region.pixels, (std::vector<uint32_t>{kBackground, 0x000000}));
}

TEST_F(ScreenCaptureTest, TemplatePointIsInWindowCoordinates) {
  capture.CaptureWindow(window);
  Point at;
  ASSERT_TRUE(capture.FindTemplateInRegion(window, PixelArt({"rg", "ww"}, kLegend), {1, 1, 5, 3}, at));
  EXPECT_EQ(at, (Point{4, 3}));
  EXPECT_FALSE(capture.FindTemplateInRegion(window, PixelArt({"rg", "ww"}, kLegend), {4, 1, 5, 3}, at));
}

TEST_F(ScreenCaptureTest, CountsColourInARegion) {
  capture.CaptureWindow(window);
  EXPECT_EQ(capture.CountColorInRegion(window, {0, 2, 5, 3}, 0xFFFFFF, 0), 6);
  EXPECT_EQ(capture.CountColorInRegion(window, {0, 2, 5, 3}, 0xF0F0F0, 15), 6);
  EXPECT_EQ(capture.CountColorInRegion(window, {0, 2, 5, 3}, 0xF0F0F0, 14), 0);
}

TEST_F(ScreenCaptureTest, MissingTemplateResourceMatchesNothing) {
  capture.CaptureWindow(window);
  Point at;
  EXPECT_FALSE(capture.FindResourceTemplate(window, 424242, {0, 0, 5, 3}, at));
}

TEST_F(ScreenCaptureTest, UnknownWindowLeavesAnEmptyCaptureAndBlackRegions) {
  capture.CaptureWindow(window);
  capture.CaptureWindow(9999);
  EXPECT_TRUE(capture.windowCapture().empty());
  EXPECT_EQ(capture.CaptureRegion(window, {0, 0, 1, 0}).pixels, (std::vector<uint32_t>{0, 0}));
}

TEST_F(ScreenCaptureTest, EmptyRectangleCapturesNothing) {
  Bitmap out(1, 1);
  EXPECT_FALSE(capture.CaptureScreenRegion({5, 5, 4, 5}, out));
  EXPECT_TRUE(out.empty());
}

// A desktop whose screen cannot be read.
class UnreadableDesktop final : public Desktop {
 public:
  bool Available() const override { return false; }
  std::vector<WindowId> TopLevelWindows() override { return {}; }
  bool Exists(WindowId) override { return false; }
  std::string ClassName(WindowId) override { return {}; }
  std::string Title(WindowId) override { return {}; }
  bool GetWindowRect(WindowId, WindowRect&) override { return false; }
  bool IsVisible(WindowId) override { return false; }
  bool IsMinimized(WindowId) override { return false; }
  bool IsSpecialWindow(WindowId) override { return false; }
  std::vector<WindowId> Descendants(WindowId) override { return {}; }
  WindowId WindowAt(Point) override { return 0; }
  WindowId TopLevelAncestor(WindowId) override { return 0; }
  WindowId Foreground() override { return 0; }
  bool SetForeground(WindowId) override { return false; }
  bool CaptureScreen(int32_t, int32_t, int32_t, int32_t, Bitmap&) override { return false; }
  void MoveMouse(Point) override {}
  void Button(MouseButton, bool) override {}
  void KeyEvent(Key, bool) override {}
  Point CursorPos() override { return {}; }
  void SetCursorPos(Point) override {}
  bool IsButtonDown(MouseButton) override { return false; }
  bool ButtonsSwapped() override { return false; }
  bool IsControlDown() override { return false; }
  Size ScreenSize() override { return {}; }
  int Dpi() override { return 96; }
};

TEST(ScreenCaptureFailure, FailedCopyStillGivesABitmapOfTheRectanglesSize) {
  UnreadableDesktop desktop;
  ScreenCapture capture(desktop);
  Bitmap out;
  EXPECT_FALSE(capture.CaptureScreenRegion({10, 10, 12, 11}, out));
  EXPECT_EQ(out.width, 3);
  EXPECT_EQ(out.height, 2);
  EXPECT_EQ(out.pixels.size(), 6u);
}

}  // namespace
}  // namespace karvelo
