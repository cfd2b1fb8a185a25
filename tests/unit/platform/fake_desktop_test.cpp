#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"

namespace karvelo {
namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBack = 0x123456;

FakeWindow Filled(WindowRect rect, uint32_t fill) {
  FakeWindow w;
  w.className = "Test";
  w.title = "test";
  w.rect = rect;
  w.fill = fill;
  return w;
}

class FakeDesktopTest : public testing::Test {
 protected:
  FakeDesktopTest() { desktop.SetBackground(kBack); }
  uint32_t PixelAt(int32_t x, int32_t y) {
    Bitmap b;
    EXPECT_TRUE(desktop.CaptureScreen(x, y, x, y, b));
    return b.at(0, 0);
  }
  FakeDesktop desktop{Size{200, 100}};
};

TEST_F(FakeDesktopTest, CaptureShowsTheFrontmostVisibleWindowOverTheBackground) {
  const WindowId back = desktop.AddWindow(Filled({10, 10, 60, 60}, kRed));
  desktop.AddWindow(Filled({40, 40, 90, 90}, kGreen));
  const WindowId hidden = desktop.AddWindow(Filled({0, 0, 200, 100}, kBlue));
  desktop.Window(hidden).minimized = true;

  EXPECT_EQ(PixelAt(5, 5), kBack);
  EXPECT_EQ(PixelAt(20, 20), kRed);
  EXPECT_EQ(PixelAt(50, 50), kGreen);
  desktop.Raise(back);
  EXPECT_EQ(PixelAt(50, 50), kRed);
  EXPECT_EQ(PixelAt(60, 60), kGreen);  // right and bottom edges are outside a window
}

TEST_F(FakeDesktopTest, ContentIsDrawnFromTheWindowCornerAndFillCoversTheRest) {
  FakeWindow w = Filled({30, 20, 80, 70}, kBlue);
  w.content = Bitmap(2, 2, kRed);
  w.content.at(1, 1) = kGreen;
  desktop.AddWindow(w);
  Bitmap b;
  ASSERT_TRUE(desktop.CaptureScreen(30, 20, 32, 22, b));
  EXPECT_EQ(b.width, 3);
  EXPECT_EQ(b.height, 3);
  EXPECT_EQ(b.pixels, (std::vector<uint32_t>{kRed, kRed, kBlue, kRed, kGreen, kBlue, kBlue, kBlue, kBlue}));
}

TEST_F(FakeDesktopTest, CaptureOutsideTheScreenIsBlack) {
  desktop.AddWindow(Filled({-50, -50, 300, 300}, kRed));
  Bitmap b;
  ASSERT_TRUE(desktop.CaptureScreen(-1, 99, 0, 100, b));
  EXPECT_EQ(b.pixels, (std::vector<uint32_t>{0, kRed, 0, 0}));
}

TEST_F(FakeDesktopTest, WindowAtFindsTheInnermostChildAndItsTopLevelAncestor) {
  const WindowId top = desktop.AddWindow(Filled({10, 10, 100, 90}, kRed));
  const WindowId child = desktop.AddChild(top, Filled({20, 20, 50, 50}, kRed));
  const WindowId grandchild = desktop.AddChild(child, Filled({30, 30, 40, 40}, kRed));

  EXPECT_EQ(desktop.WindowAt({35, 35}), grandchild);
  EXPECT_EQ(desktop.WindowAt({25, 25}), child);
  EXPECT_EQ(desktop.WindowAt({80, 80}), top);
  EXPECT_EQ(desktop.WindowAt({5, 5}), desktop.DesktopWindow());
  EXPECT_EQ(desktop.TopLevelAncestor(grandchild), top);
  EXPECT_EQ(desktop.TopLevelAncestor(top), top);
  EXPECT_EQ(desktop.TopLevelAncestor(0), 0u);
  EXPECT_EQ(desktop.Descendants(top), (std::vector<WindowId>{child, grandchild}));

  desktop.Window(child).visible = false;
  EXPECT_EQ(desktop.WindowAt({35, 35}), top);
  EXPECT_FALSE(desktop.IsVisible(grandchild));
}

TEST_F(FakeDesktopTest, ClosingAWindowRemovesItsDescendantsAndTheForeground) {
  const WindowId top = desktop.AddWindow(Filled({10, 10, 100, 90}, kRed));
  const WindowId child = desktop.AddChild(top, Filled({20, 20, 50, 50}, kRed));
  desktop.SetForeground(top);
  desktop.Close(top);
  EXPECT_FALSE(desktop.Exists(top));
  EXPECT_FALSE(desktop.Exists(child));
  EXPECT_EQ(desktop.Foreground(), 0u);
  EXPECT_TRUE(desktop.TopLevelWindows().empty());
}

TEST_F(FakeDesktopTest, ActivationRaisesAndRestoresAMinimisedWindow) {
  const WindowId a = desktop.AddWindow(Filled({0, 0, 50, 50}, kRed));
  const WindowId b = desktop.AddWindow(Filled({0, 0, 50, 50}, kGreen));
  desktop.Window(a).minimized = true;
  EXPECT_TRUE(desktop.SetForeground(a));
  EXPECT_EQ(desktop.Foreground(), a);
  EXPECT_FALSE(desktop.IsMinimized(a));
  EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<WindowId>{a, b}));
  EXPECT_FALSE(desktop.SetForeground(12345));
  EXPECT_EQ(desktop.ForegroundRequests(), 2);
}

TEST_F(FakeDesktopTest, SynthesizedInputIsRecordedStampedAndActsLikeTheUsers) {
  ManualClock clock(700);
  desktop.SetClock(&clock);
  std::vector<InputEvent> seen;
  desktop.SetInputHook([&](const InputEvent& e) { seen.push_back(e); });

  desktop.MoveMouse({15, 25});
  desktop.Button(MouseButton::Right, true);
  EXPECT_TRUE(desktop.IsButtonDown(MouseButton::Right));
  clock.Advance(9);
  desktop.Button(MouseButton::Right, false);
  desktop.KeyEvent(Key::Control, true);
  EXPECT_TRUE(desktop.IsControlDown());

  ASSERT_EQ(seen, desktop.Events());
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].type, InputEvent::Type::ButtonDown);
  EXPECT_EQ(seen[1].cursor, (Point{15, 25}));
  EXPECT_EQ(seen[2].tick, 709u);
  EXPECT_EQ(seen[3].key, Key::Control);
  EXPECT_EQ(desktop.PressPositions(MouseButton::Right), (std::vector<Point>{{15, 25}}));
  EXPECT_TRUE(desktop.PressPositions(MouseButton::Left).empty());
}

}  // namespace
}  // namespace karvelo
