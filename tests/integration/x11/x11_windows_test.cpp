#include <gtest/gtest.h>

#include <algorithm>

#include "platform/fake/manual_clock.h"
#include "platform/x11/x11_desktop.h"
#include "screen/window_discovery.h"
#include "test_window.h"

namespace karvelo {
namespace {

using testing_x11::TestDisplay;
using testing_x11::TestWindow;
using testing_x11::WaitUntil;
using testing_x11::WindowLayout;

WindowLayout Layout(const std::string& className, Point position, Size size = {500, 420}) {
  WindowLayout layout;
  layout.className = className;
  layout.title = className + " title";
  layout.position = position;
  layout.size = size;
  return layout;
}

class X11Windows : public testing::Test {
 protected:
  // Our windows among the top-level windows, in the adapter's order.
  std::vector<WindowId> Order(std::initializer_list<const TestWindow*> ours) {
    std::vector<WindowId> out;
    for (WindowId w : desktop.TopLevelWindows()) {
      if (std::any_of(ours.begin(), ours.end(), [&](const TestWindow* t) { return t->id() == w; })) {
        out.push_back(w);
      }
    }
    return out;
  }

  TestDisplay& display = TestDisplay::Shared();
  X11Desktop desktop;
};

TEST_F(X11Windows, AdapterIsAvailableOnTheTestDisplay) {
  ASSERT_TRUE(desktop.Available()) << desktop.UnavailableReason();
  EXPECT_EQ(desktop.ScreenSize(), (Size{1280, 1024}));
  EXPECT_GT(desktop.Dpi(), 0);
  EXPECT_EQ(desktop.DesktopWindow(), display.root());
}

TEST_F(X11Windows, TopLevelWindowsComeFrontToBackWithClassAndTitle) {
  TestWindow a(display, Layout("KarveloAlpha", {50, 50}));
  TestWindow b(display, Layout("KarveloBeta", {80, 80}));
  TestWindow c(display, Layout("KarveloGamma", {110, 110}));
  EXPECT_EQ(Order({&a, &b, &c}), (std::vector<WindowId>{c.id(), b.id(), a.id()}));
  EXPECT_EQ(desktop.ClassName(b.id()), "KarveloBeta");
  EXPECT_EQ(desktop.Title(b.id()), "KarveloBeta title");

  ASSERT_TRUE(desktop.SetForeground(a.id()));
  EXPECT_TRUE(WaitUntil(display, [&] { return Order({&a, &b, &c}).front() == a.id(); }));
  EXPECT_EQ(Order({&a, &b, &c}), (std::vector<WindowId>{a.id(), c.id(), b.id()}));
}

TEST_F(X11Windows, TitlesComeFromNetWmNameOrWmName) {
  WindowLayout utf8 = Layout("KarveloUtf8", {60, 60});
  utf8.title = "Jacks \xE2\x99\xA0 Better";
  WindowLayout legacy = Layout("KarveloLegacy", {90, 90});
  legacy.utf8Title = false;
  legacy.title = "Plain WM_NAME";
  TestWindow u(display, utf8);
  TestWindow l(display, legacy);
  EXPECT_EQ(desktop.Title(u.id()), utf8.title);
  EXPECT_EQ(desktop.Title(l.id()), "Plain WM_NAME");
}

// The adapter keeps what it read of a window until the server says it changed.
TEST_F(X11Windows, NewNamesAreSeenAfterTheOldOnesWereRead) {
  WindowLayout layout = Layout("KarveloBefore", {70, 70});
  TestWindow w(display, layout);
  ASSERT_EQ(desktop.ClassName(w.id()), "KarveloBefore");
  ASSERT_EQ(desktop.Title(w.id()), "KarveloBefore title");

  struct Names {
    const char* className;
    const char* title;
    bool utf8Title;
  };
  const Names renames[] = {
      {"KarveloAfter", "Practice Table - hand 1", true},
      {"KarveloAfter", "Practice Table - hand 2", true},
      {"KarveloLegacy", "Only WM_NAME", false},
      {"KarveloUtf8", "Jacks \xE2\x99\xA0 Better", true},
  };
  for (const Names& names : renames) {
    layout.className = names.className;
    layout.title = names.title;
    layout.utf8Title = names.utf8Title;
    w.Name(layout);
    EXPECT_TRUE(WaitUntil(display, [&] {
      return desktop.Title(w.id()) == names.title && desktop.ClassName(w.id()) == names.className;
    })) << names.title << ": " << desktop.Title(w.id()) << " (" << desktop.ClassName(w.id()) << ")";
  }
}

TEST_F(X11Windows, WindowRectangleIncludesTheFrame) {
  TestWindow w(display, Layout("KarveloFrame", {200, 150}, {640, 480}));
  const Point origin = w.ClientOrigin();
  const std::vector<long> frame = w.FrameExtents();  // left, right, top, bottom
  ASSERT_GT(frame[2], 0) << "the window manager draws a title bar";

  WindowRect rect;
  ASSERT_TRUE(desktop.GetWindowRect(w.id(), rect));
  EXPECT_EQ(rect, (WindowRect{origin.x - static_cast<int32_t>(frame[0]), origin.y - static_cast<int32_t>(frame[2]),
                              origin.x + 640 + static_cast<int32_t>(frame[1]),
                              origin.y + 480 + static_cast<int32_t>(frame[3])}));
}

TEST_F(X11Windows, WindowAtAPointBelongsToItsTopLevelClient) {
  TestWindow w(display, Layout("KarveloAt", {300, 300}, {400, 300}));
  const Point origin = w.ClientOrigin();
  WindowRect rect;
  ASSERT_TRUE(desktop.GetWindowRect(w.id(), rect));

  EXPECT_EQ(desktop.TopLevelAncestor(desktop.WindowAt({origin.x + 50, origin.y + 50})), w.id());
  EXPECT_EQ(desktop.TopLevelAncestor(desktop.WindowAt({rect.left + 100, rect.top + 2})), w.id());  // title bar
  EXPECT_EQ(desktop.TopLevelAncestor(w.id()), w.id());
  EXPECT_EQ(desktop.WindowAt({5, 1020}), desktop.DesktopWindow());
}

TEST_F(X11Windows, MinimisingAndActivatingAreSeen) {
  TestWindow w(display, Layout("KarveloIcon", {150, 150}));
  EXPECT_TRUE(desktop.IsVisible(w.id()));
  EXPECT_FALSE(desktop.IsMinimized(w.id()));

  w.Iconify();
  EXPECT_TRUE(WaitUntil(display, [&] { return desktop.IsMinimized(w.id()) && !desktop.IsVisible(w.id()); }));

  ASSERT_TRUE(desktop.SetForeground(w.id()));
  EXPECT_TRUE(WaitUntil(display, [&] {
    return desktop.Foreground() == w.id() && !desktop.IsMinimized(w.id()) && desktop.IsVisible(w.id());
  }));
}

TEST_F(X11Windows, ClosedWindowsAreGoneAndQueriesStayHarmless) {
  WindowId id = 0;
  {
    TestWindow w(display, Layout("KarveloGone", {150, 150}));
    id = w.id();
    EXPECT_TRUE(desktop.Exists(id));
    // Read while the window lives: what the adapter keeps goes with the window.
    EXPECT_EQ(desktop.Title(id), "KarveloGone title");
    EXPECT_EQ(desktop.ClassName(id), "KarveloGone");
    EXPECT_FALSE(desktop.IsMinimized(id));
  }
  EXPECT_FALSE(desktop.Exists(id));
  WindowRect rect;
  EXPECT_FALSE(desktop.GetWindowRect(id, rect));
  EXPECT_EQ(desktop.Title(id), "");
  EXPECT_EQ(desktop.ClassName(id), "");
  EXPECT_FALSE(desktop.IsVisible(id));
  EXPECT_EQ(desktop.TopLevelAncestor(id), 0u);
  EXPECT_TRUE(desktop.Descendants(id).empty());
  EXPECT_FALSE(desktop.SetForeground(id));
}

TEST_F(X11Windows, DockIsSpecialNormalWindowIsNot) {
  WindowLayout dockLayout = Layout("KarveloDock", {0, 0}, {1280, 30});
  dockLayout.windowType = "_NET_WM_WINDOW_TYPE_DOCK";
  TestWindow dock(display, dockLayout);
  TestWindow normal(display, Layout("KarveloNormal", {100, 100}));
  EXPECT_TRUE(desktop.IsSpecialWindow(dock.id()));
  EXPECT_FALSE(desktop.IsSpecialWindow(normal.id()));
}

TEST_F(X11Windows, DiscoveryTakesTheFrontmostLargeWindowAndLocksIt) {
  ManualClock clock;
  WindowDiscovery discovery(desktop, clock);
  TestWindow game(display, Layout("Chromium", {100, 100}, {800, 600}));
  TestWindow small(display, Layout("KarveloSmall", {900, 800}, {300, 200}));
  ASSERT_EQ(discovery.FindGameWindow(0, 0), game.id());
  ASSERT_EQ(discovery.FindGameWindow(300, 200), game.id());
  EXPECT_EQ(discovery.lockedWindow(), game.id());
}

TEST(X11WithoutDisplay, IsUnavailableAndHarmless) {
  X11Desktop desktop(X11Desktop::Options{.displayName = ":4242"});
  EXPECT_FALSE(desktop.Available());
  EXPECT_FALSE(desktop.UnavailableReason().empty());
  EXPECT_TRUE(desktop.TopLevelWindows().empty());
  EXPECT_EQ(desktop.Foreground(), 0u);
  Bitmap b;
  EXPECT_FALSE(desktop.CaptureScreen(0, 0, 9, 9, b));
  desktop.MoveMouse({1, 1});
  desktop.Button(MouseButton::Left, true);
  desktop.KeyEvent(Key::Control, true);
  EXPECT_FALSE(desktop.IsButtonDown(MouseButton::Left));
  EXPECT_EQ(desktop.ScreenSize(), (Size{0, 0}));
}

}  // namespace
}  // namespace karvelo
