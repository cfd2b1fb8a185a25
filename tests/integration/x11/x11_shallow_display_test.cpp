// On a display of 16 bits of colour the game's art cannot be matched colour
// for colour: the adapter says why, lists no window, captures nothing and
// sends no input, so the reader reads nothing and clicks nowhere.
// Runs on its own Xvfb of depth 16 (with-xvfb --depth 16).
#include <gtest/gtest.h>

#include <string>

#include "platform/fake/manual_clock.h"
#include "platform/x11/x11_desktop.h"
#include "screen/game_screen.h"
#include "test_window.h"

namespace karvelo {
namespace {

using testing_x11::TestDisplay;
using testing_x11::TestWindow;
using testing_x11::WindowLayout;

TEST(ShallowDisplay, IsNeitherReadNorClicked) {
  TestDisplay& display = TestDisplay::Shared();
  ASSERT_EQ(DefaultDepth(display.get(), DefaultScreen(display.get())), 16);
  TestWindow browser(display, WindowLayout{.className = "Chromium", .title = "Practice Table", .size = {800, 600}});

  X11Desktop desktop;
  EXPECT_FALSE(desktop.Available());
  EXPECT_EQ(desktop.UnavailableReason(), "16-bit display: needs 24-bit colour");
  EXPECT_TRUE(desktop.TopLevelWindows().empty());
  Bitmap shot;
  EXPECT_FALSE(desktop.CaptureScreen(0, 0, 99, 99, shot));

  ManualClock clock;
  GameScreen screen(desktop, clock);
  for (int cycle = 0; cycle < 7; ++cycle) {
    EXPECT_EQ(screen.ReadSignature(), std::string(GameScreen::kSignatureLength, '.'));
    clock.Advance(500);
  }
  EXPECT_FALSE(screen.HasWindow());

  // Input goes nowhere: the pointer stays and no key reaches the browser.
  const Point before = desktop.CursorPos();
  desktop.MoveMouse({before.x + 50, before.y + 40});
  desktop.KeyEvent(Key::Control, true);
  desktop.KeyEvent(Key::Control, false);
  XSync(display.get(), False);
  EXPECT_EQ(desktop.CursorPos(), before);
}

}  // namespace
}  // namespace karvelo
