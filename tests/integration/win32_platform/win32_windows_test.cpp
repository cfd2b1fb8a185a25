// Window queries of the Windows desktop adapter against real windows of this process.
#include <gtest/gtest.h>

#include <algorithm>

#include "integration/win32_platform/test_window.h"
#include "platform/fake/manual_clock.h"
#include "platform/win32/win32_desktop.h"
#include "screen/window_class_rules.h"
#include "screen/window_discovery.h"

namespace karvelo {
namespace {

using testing_win32::PumpFor;
using testing_win32::PumpUntil;
using testing_win32::TestWindow;
using testing_win32::Layout;
using testing_win32::WindowLayout;


// The adapter's top-level windows that are among these, in the adapter's order.
std::vector<WindowId> OrderOf(Win32Desktop& desktop, std::initializer_list<const TestWindow*> windows) {
  std::vector<WindowId> order;
  for (WindowId w : desktop.TopLevelWindows()) {
    if (std::any_of(windows.begin(), windows.end(), [&](const TestWindow* t) { return t->id() == w; })) {
      order.push_back(w);
    }
  }
  return order;
}

class Win32Windows : public testing::Test {
 protected:
  Win32Desktop desktop;
};

TEST_F(Win32Windows, TopLevelWindowsComeFrontToBackWithClassAndTitle) {
  TestWindow back(Layout(L"KarveloBack"));
  TestWindow middle(Layout(L"KarveloMiddle"));
  TestWindow front(Layout(L"KarveloFront"));
  EXPECT_EQ(OrderOf(desktop, {&back, &middle, &front}),
            (std::vector<WindowId>{front.id(), middle.id(), back.id()}));
  SetWindowPos(back.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(OrderOf(desktop, {&back, &middle, &front}),
            (std::vector<WindowId>{back.id(), front.id(), middle.id()}));
  EXPECT_EQ(desktop.ClassName(middle.id()), "KarveloMiddle");
  EXPECT_EQ(desktop.Title(middle.id()), "Test window");
}

TEST_F(Win32Windows, TitlesComeAsUtf8WholeAndNamesOfUnknownWindowsAreEmpty) {
  WindowLayout layout = Layout(L"KarveloTitled");
  layout.title = L"Jacks or Better \u2660 K\u00f6nigin \u4e2d";
  TestWindow titled(layout);
  EXPECT_EQ(desktop.Title(titled.id()), "Jacks or Better \xe2\x99\xa0 K\xc3\xb6nigin \xe4\xb8\xad");

  const std::wstring longTitle(3000, L'x');
  SetWindowTextW(titled.hwnd(), longTitle.c_str());
  EXPECT_EQ(desktop.Title(titled.id()), std::string(3000, 'x'));
  EXPECT_EQ(desktop.Title(0), "");
  EXPECT_EQ(desktop.ClassName(0), "");
}

TEST_F(Win32Windows, WindowRectangleIsTheWindowOnScreenFrameIncluded) {
  TestWindow plain(Layout(L"KarveloPlain", {120, 140}, {480, 410}));
  WindowRect rect;
  ASSERT_TRUE(desktop.GetWindowRect(plain.id(), rect));
  EXPECT_EQ(rect, (WindowRect{120, 140, 600, 550}));

  WindowLayout framed = Layout(L"KarveloFramed", {200, 150}, {640, 480});
  framed.style = WS_OVERLAPPEDWINDOW;
  TestWindow withFrame(framed);
  ASSERT_TRUE(desktop.GetWindowRect(withFrame.id(), rect));
  RECT inside;
  GetClientRect(withFrame.hwnd(), &inside);
  const Point origin = withFrame.ClientOrigin();
  // The title bar and borders lie inside the rectangle, around the inside.
  EXPECT_LE(rect.left, origin.x);
  EXPECT_LT(rect.top, origin.y);
  EXPECT_GE(rect.right, origin.x + inside.right);
  EXPECT_GE(rect.bottom, origin.y + inside.bottom);
  EXPECT_LE(rect.width(), 640);
  EXPECT_LE(rect.height(), 480);
}

TEST_F(Win32Windows, HiddenMinimisedAndRestoredWindowsAreSeen) {
  WindowLayout layout = Layout(L"KarveloStates");
  layout.style = WS_OVERLAPPEDWINDOW;
  TestWindow w(layout);
  EXPECT_TRUE(desktop.IsVisible(w.id()));
  EXPECT_FALSE(desktop.IsMinimized(w.id()));

  ShowWindow(w.hwnd(), SW_MINIMIZE);
  ASSERT_TRUE(PumpUntil([&] { return desktop.IsMinimized(w.id()); }));
  // The window is minimised at once for Windows, but the window manager
  // iconifies it later: let that news arrive first, as it has long arrived
  // when a player minimised the browser. Setting the foreground restores a
  // minimised window; under Wine a restore that crosses the window manager's
  // news of the minimise is undone, so ask again every 2 s, as the foreground
  // keeper does while auto-playing.
  PumpFor(std::chrono::seconds(1));
  auto nextAsk = std::chrono::steady_clock::now();
  EXPECT_TRUE(PumpUntil(
      [&] {
        if (!desktop.IsMinimized(w.id())) return true;
        if (std::chrono::steady_clock::now() >= nextAsk) {
          desktop.SetForeground(w.id());
          nextAsk += std::chrono::seconds(2);
        }
        return false;
      },
      std::chrono::seconds(16)));

  ShowWindow(w.hwnd(), SW_HIDE);
  EXPECT_FALSE(desktop.IsVisible(w.id()));
  EXPECT_TRUE(desktop.Exists(w.id()));
}

TEST_F(Win32Windows, ToolWindowIsSpecialApplicationWindowIsNot) {
  WindowLayout toolLayout = Layout(L"KarveloPalette");
  toolLayout.exStyle = WS_EX_TOOLWINDOW;
  TestWindow tool(toolLayout);
  TestWindow normal(Layout(L"KarveloNormal"));
  EXPECT_TRUE(desktop.IsSpecialWindow(tool.id()));
  EXPECT_FALSE(desktop.IsSpecialWindow(normal.id()));
}

TEST_F(Win32Windows, DescendantsComeDepthFirstFrontChildFirst) {
  TestWindow parent(Layout(L"ApplicationFrameWindow", {50, 50}, {800, 600}));
  auto child = [&](HWND under, const wchar_t* title, Point at) {
    WindowLayout layout = Layout(L"KarveloChild", at, {200, 150});
    layout.style = WS_CHILD | WS_VISIBLE;
    layout.parent = under;
    layout.title = title;
    return std::make_unique<TestWindow>(layout);
  };
  const auto first = child(parent.hwnd(), L"first", {10, 10});
  const auto inner = child(first->hwnd(), L"Welcome - MICROSOFT EDGE", {5, 5});
  const auto second = child(parent.hwnd(), L"", {300, 10});
  // Children are created at the bottom of their siblings: the last one is in front
  // only when raised.
  SetWindowPos(second->hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(desktop.Descendants(parent.id()), (std::vector<WindowId>{second->id(), first->id(), inner->id()}));
  EXPECT_EQ(desktop.Descendants(inner->id()), std::vector<WindowId>{});
  EXPECT_EQ(desktop.Descendants(0), std::vector<WindowId>{});

  ManualClock clock;
  WindowDiscovery discovery(desktop, clock, WindowsBrowserRules());
  EXPECT_EQ(discovery.FindChildWindowByTitle(parent.id(), "microsoft edge"), inner->id());
  EXPECT_EQ(discovery.FindChildWindowByTitle(parent.id(), "Firefox"), 0u);

  // The window at a point is the innermost one; its top-level ancestor the parent.
  const Point innerOnScreen{50 + 10 + 5 + 20, 50 + 10 + 5 + 20};
  EXPECT_EQ(desktop.WindowAt(innerOnScreen), inner->id());
  EXPECT_EQ(desktop.TopLevelAncestor(inner->id()), parent.id());
  EXPECT_EQ(desktop.TopLevelAncestor(parent.id()), parent.id());
  EXPECT_EQ(desktop.TopLevelAncestor(0), 0u);
  EXPECT_EQ(desktop.TopLevelAncestor(desktop.DesktopWindow()), desktop.DesktopWindow());
}

TEST_F(Win32Windows, ForegroundFollowsTheRequests) {
  TestWindow a(Layout(L"KarveloA", {100, 100}));
  TestWindow b(Layout(L"KarveloB", {300, 300}));
  for (const TestWindow* w : {&a, &b, &a}) {
    ASSERT_TRUE(desktop.SetForeground(w->id()));
    EXPECT_TRUE(PumpUntil([&] { return desktop.Foreground() == w->id(); }));
  }
}

TEST_F(Win32Windows, ClosedWindowsAreGoneAndQueriesStayHarmless) {
  WindowId id;
  {
    TestWindow w(Layout(L"KarveloGone"));
    id = w.id();
    EXPECT_TRUE(desktop.Exists(id));
  }
  EXPECT_FALSE(desktop.Exists(id));
  EXPECT_FALSE(desktop.IsVisible(id));
  EXPECT_EQ(desktop.Title(id), "");
  EXPECT_EQ(desktop.ClassName(id), "");
  WindowRect rect;
  EXPECT_FALSE(desktop.GetWindowRect(id, rect));
  EXPECT_FALSE(desktop.SetForeground(id));
  EXPECT_EQ(desktop.TopLevelAncestor(id), 0u);
  EXPECT_FALSE(desktop.Exists(0));
}

TEST_F(Win32Windows, DiscoveryTakesTheFrontmostLargeWindowAndLocksIt) {
  ManualClock clock;
  WindowDiscovery discovery(desktop, clock, WindowsBrowserRules());
  TestWindow game(Layout(L"Chrome_WidgetWin_1", {100, 100}, {800, 600}));
  TestWindow narrow(Layout(L"KarveloNarrow", {950, 100}, {450, 600}));
  TestWindow tray(Layout(L"Shell_TrayWnd", {0, 700}, {1280, 500}));
  ASSERT_EQ(discovery.FindGameWindow(0, 0), game.id());
  ASSERT_EQ(discovery.FindGameWindow(300, 200), game.id());
  EXPECT_EQ(discovery.lockedWindow(), game.id());
}

TEST_F(Win32Windows, ScreenSizeAndDpiAreThoseOfTheDisplay) {
  EXPECT_EQ(desktop.ScreenSize(), (Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
  EXPECT_GT(desktop.ScreenSize().width, 0);
  TestWindow w(Layout(L"KarveloDpi"));
  desktop.SetDpiReferenceWindow(w.id());
  const HDC screen = GetDC(nullptr);
  const int systemDpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(desktop.Dpi(), systemDpi);
}

}  // namespace
}  // namespace karvelo
