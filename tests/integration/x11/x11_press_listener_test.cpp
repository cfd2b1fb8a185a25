// The desktop tells of pointer presses from the X server's raw input events:
// presses and releases anywhere, from any client's synthesized input too;
// wheel turns are not presses; an empty function stops the listening.
#include <X11/extensions/XTest.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/x11/x11_desktop.h"
#include "test_window.h"

namespace karvelo {
namespace {

using testing_x11::TestDisplay;
using testing_x11::WaitUntil;

class X11Presses : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop.HearPresses([this] { heard.fetch_add(1); }));
  }
  // A button pressed and released by another client of the server.
  void Click(unsigned button) {
    XTestFakeButtonEvent(display.get(), button, True, CurrentTime);
    XTestFakeButtonEvent(display.get(), button, False, CurrentTime);
    XSync(display.get(), False);
  }
  // Whatever the listener's thread still has on its way.
  void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

  TestDisplay& display = TestDisplay::Shared();
  X11Desktop desktop;
  std::atomic<int> heard{0};
};

TEST_F(X11Presses, EachPressAndReleaseIsHeard) {
  desktop.MoveMouse({40, 50});
  desktop.Button(MouseButton::Left, true);
  ASSERT_TRUE(WaitUntil(display, [&] { return heard.load() >= 1; }));
  desktop.Button(MouseButton::Left, false);
  ASSERT_TRUE(WaitUntil(display, [&] { return heard.load() >= 2; }));
  Click(3);  // the other button, pressed by another client
  EXPECT_TRUE(WaitUntil(display, [&] { return heard.load() >= 3; }));
}

TEST_F(X11Presses, WheelTurnsAreNotPresses) {
  Click(4);
  Click(5);
  Settle();
  EXPECT_EQ(heard.load(), 0);
  Click(1);
  EXPECT_TRUE(WaitUntil(display, [&] { return heard.load() >= 1; }));
}

TEST_F(X11Presses, AnEmptyFunctionStopsTheListening) {
  EXPECT_FALSE(desktop.HearPresses({}));
  Click(1);
  Settle();
  EXPECT_EQ(heard.load(), 0);
}

}  // namespace
}  // namespace karvelo
