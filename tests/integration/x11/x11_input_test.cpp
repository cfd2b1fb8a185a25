#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/fake/manual_clock.h"
#include "platform/fake/scripted_random.h"
#include "platform/x11/x11_desktop.h"
#include "screen/input_automation.h"
#include "screen/window_discovery.h"
#include "test_window.h"

namespace karvelo {
namespace {

using testing_x11::TestDisplay;
using testing_x11::TestWindow;
using testing_x11::WaitUntil;
using testing_x11::WindowLayout;

WindowLayout Listening(const std::string& className, long events) {
  WindowLayout layout;
  layout.className = className;
  layout.position = {250, 200};
  layout.size = {700, 500};
  layout.events = events;
  return layout;
}

class X11Input : public testing::Test {
 protected:
  void Activate(const TestWindow& w) {
    ASSERT_TRUE(desktop.SetForeground(w.id()));
    ASSERT_TRUE(WaitUntil(display, [&] { return desktop.Foreground() == w.id(); }));
  }

  TestDisplay& display = TestDisplay::Shared();
  X11Desktop desktop;
  ManualClock clock;
  ScriptedRandom random;
};

TEST_F(X11Input, ClickLandsOnTheTargetPixelAndTheCursorGoesBack) {
  TestWindow w(display, Listening("KarveloClick", ButtonPressMask | ButtonReleaseMask));
  Activate(w);
  desktop.SetCursorPos({20, 30});
  WaitUntil(display, [&] { return desktop.CursorPos() == Point{20, 30}; });

  InputAutomation input(desktop, clock, random);
  random.SetValues({3, 3, 0});  // no spread offset
  WindowRect rect;
  ASSERT_TRUE(desktop.GetWindowRect(w.id(), rect));
  const Point target{300, 200};  // window coordinates, frame included
  ASSERT_TRUE(input.ClickAt(w.id(), {target.x - 3, target.y - 3, target.x + 3, target.y + 3}, true, 0, 20));

  XEvent press, release;
  ASSERT_TRUE(w.NextEvent({ButtonPress}, press));
  ASSERT_TRUE(w.NextEvent({ButtonRelease}, release));
  const Point origin = w.ClientOrigin();
  EXPECT_EQ(press.xbutton.button, 1u);
  EXPECT_EQ(press.xbutton.x_root, rect.left + target.x);
  EXPECT_EQ(press.xbutton.y_root, rect.top + target.y);
  EXPECT_EQ(press.xbutton.x, rect.left + target.x - origin.x);
  EXPECT_EQ(release.xbutton.button, 1u);
  EXPECT_EQ(desktop.CursorPos(), (Point{20, 30}));
}

TEST_F(X11Input, CtrlZeroReachesTheNewlyChosenBrowserAsKeyEvents) {
  TestWindow w(display, Listening("Chromium", KeyPressMask | KeyReleaseMask));
  Activate(w);
  WindowDiscovery discovery(desktop, clock);
  discovery.ResetBrowserZoom(w.id(), true);
  clock.Advance(3000);
  discovery.ResetBrowserZoom(w.id(), false);
  EXPECT_FALSE(discovery.zoomResetPending());

  const KeyCode control = XKeysymToKeycode(display.get(), XK_Control_L);
  const KeyCode zero = XKeysymToKeycode(display.get(), XK_0);
  const std::vector<std::pair<int, KeyCode>> expected = {
      {KeyPress, control}, {KeyPress, zero}, {KeyRelease, zero}, {KeyRelease, control}};
  for (const auto& [type, code] : expected) {
    XEvent e;
    ASSERT_TRUE(w.NextEvent({KeyPress, KeyRelease}, e));
    EXPECT_EQ(e.type, type);
    EXPECT_EQ(e.xkey.keycode, code);
  }
  EXPECT_FALSE(desktop.IsControlDown());
}

TEST_F(X11Input, HeldButtonsAndControlAreSeen) {
  TestWindow w(display, Listening("KarveloHeld", 0));
  desktop.MoveMouse({600, 500});
  desktop.Button(MouseButton::Left, true);
  desktop.KeyEvent(Key::Control, true);
  EXPECT_TRUE(desktop.IsButtonDown(MouseButton::Left));
  EXPECT_FALSE(desktop.IsButtonDown(MouseButton::Right));
  EXPECT_TRUE(IsPrimaryButtonDown(desktop));
  EXPECT_TRUE(desktop.IsControlDown());
  desktop.KeyEvent(Key::Control, false);
  desktop.Button(MouseButton::Left, false);
  // The window manager holds pointer events back while it looks at a press.
  EXPECT_TRUE(WaitUntil(display, [&] { return !IsPrimaryButtonDown(desktop); }));
  EXPECT_FALSE(desktop.IsControlDown());
}

// Swaps the first and third physical buttons for the life of the object.
class SwappedButtons {
 public:
  explicit SwappedButtons(Display* display) : display_(display) {
    count_ = XGetPointerMapping(display_, original_, sizeof original_);
    unsigned char swapped[256];
    std::copy(original_, original_ + count_, swapped);
    std::swap(swapped[0], swapped[2]);
    ok_ = count_ >= 3 && XSetPointerMapping(display_, swapped, count_) == MappingSuccess;
    XSync(display_, False);
  }
  ~SwappedButtons() {
    XSetPointerMapping(display_, original_, count_);
    XSync(display_, False);
  }
  bool ok() const { return ok_; }

 private:
  Display* display_;
  unsigned char original_[256];
  int count_ = 0;
  bool ok_ = false;
};

TEST_F(X11Input, SwappedButtonsMakeTheRightButtonPrimary) {
  {
    SwappedButtons swapped(display.get());
    ASSERT_TRUE(swapped.ok());
    EXPECT_TRUE(desktop.ButtonsSwapped());
    desktop.Button(MouseButton::Right, true);
    EXPECT_TRUE(desktop.IsButtonDown(MouseButton::Right));
    EXPECT_TRUE(IsPrimaryButtonDown(desktop));
    desktop.Button(MouseButton::Right, false);
    EXPECT_TRUE(WaitUntil(display, [&] { return !IsPrimaryButtonDown(desktop); }));
  }
  // The server announces the new mapping to every client.
  EXPECT_TRUE(WaitUntil(display, [&] { return !desktop.ButtonsSwapped(); }));
  EXPECT_FALSE(desktop.IsButtonDown(MouseButton::Left));
}

// The buttons are swapped after the adapter learnt the mapping: its next click
// still presses the primary button.
TEST_F(X11Input, WithSwappedButtonsAClickArrivesAsThePrimaryButton) {
  TestWindow w(display, Listening("KarveloSwapped", ButtonPressMask | ButtonReleaseMask));
  Activate(w);
  ASSERT_FALSE(desktop.ButtonsSwapped());
  SwappedButtons swapped(display.get());
  ASSERT_TRUE(swapped.ok());

  InputAutomation input(desktop, clock, random);
  random.SetValues({3, 3, 0});
  ASSERT_TRUE(input.ClickAt(w.id(), {297, 197, 303, 203}, true, 0, 20));
  XEvent press, release;
  ASSERT_TRUE(w.NextEvent({ButtonPress}, press));
  ASSERT_TRUE(w.NextEvent({ButtonRelease}, release));
  EXPECT_EQ(press.xbutton.button, 1u) << "the window sees the primary button";
  EXPECT_EQ(release.xbutton.button, 1u);
  EXPECT_TRUE(WaitUntil(display, [&] { return !IsPrimaryButtonDown(desktop); }));
}

}  // namespace
}  // namespace karvelo
