// Synthesized input of the Windows desktop adapter, received by a real window of this process.
#include <gtest/gtest.h>

#include <optional>

#include "integration/win32_platform/test_window.h"
#include "platform/fake/manual_clock.h"
#include "platform/fake/scripted_random.h"
#include "platform/win32/win32_desktop.h"
#include "screen/input_automation.h"
#include "screen/window_class_rules.h"
#include "screen/window_discovery.h"

namespace karvelo {
namespace {

using testing_win32::PumpUntil;
using testing_win32::TestWindow;
using testing_win32::Layout;
using Received = TestWindow::Received;


// Wine hands injected button events to windows as they are sent; Windows
// applies the swap setting to them as to the mouse's own buttons.
bool SystemSwapsInjectedButtons() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr;
}

// Swaps the mouse buttons for one test and puts the setting back.
class SwappedButtons {
 public:
  SwappedButtons() : before_(SwapMouseButton(TRUE) != FALSE) {}
  ~SwappedButtons() { SwapMouseButton(before_ ? TRUE : FALSE); }

 private:
  bool before_;
};

class Win32Input : public testing::Test {
 protected:
  void Activate(const TestWindow& w) {
    ASSERT_TRUE(desktop.SetForeground(w.id()));
    ASSERT_TRUE(PumpUntil([&] { return desktop.Foreground() == w.id(); }));
  }

  // Clicks the window point exactly (the random spread is scripted to 0) and
  // waits for the press and the release to arrive.
  void ClickExactly(const TestWindow& w, Point target) {
    InputAutomation input(desktop, clock, random);
    random.SetValues({3, 3, 0});
    ASSERT_TRUE(input.ClickAt(w.id(), {target.x - 3, target.y - 3, target.x + 3, target.y + 3}, true, 0, 20));
    ASSERT_TRUE(PumpUntil([&] { return w.received().size() >= 2; }));
  }

  Win32Desktop desktop;
  ManualClock clock;
  ScriptedRandom random;
};

TEST_F(Win32Input, MovesLandOnTheExactPixelEverywhereOnTheScreen) {
  const Size screen = desktop.ScreenSize();
  std::vector<int32_t> xs{0, 1, 2, screen.width / 2, screen.width - 2, screen.width - 1};
  std::vector<int32_t> ys{0, 1, 2, screen.height / 2, screen.height - 2, screen.height - 1};
  for (int32_t v = 3; v < screen.width - 2; v += 89) xs.push_back(v);
  for (int32_t v = 3; v < screen.height - 2; v += 71) ys.push_back(v);
  for (int32_t y : ys) {
    for (int32_t x : xs) {
      desktop.MoveMouse({x, y});
      ASSERT_EQ(desktop.CursorPos(), (Point{x, y}));
    }
  }
}

TEST_F(Win32Input, ClickLandsOnTheTargetPixelAndTheCursorGoesBack) {
  TestWindow w(Layout(L"KarveloClick", {250, 200}, {700, 500}));
  Activate(w);
  desktop.SetCursorPos({20, 30});
  ASSERT_EQ(desktop.CursorPos(), (Point{20, 30}));

  const Point target{300, 200};
  ClickExactly(w, target);
  const std::vector<UINT> messages{w.received()[0].message, w.received()[1].message};
  EXPECT_EQ(messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(w.received()[0].client, target);
  EXPECT_EQ(w.received()[1].client, target);
  EXPECT_EQ(desktop.CursorPos(), (Point{20, 30}));
}

TEST_F(Win32Input, WithSwappedButtonsTheClickIsMadeWithTheRightButton) {
  TestWindow w(Layout(L"KarveloSwapped", {250, 200}, {700, 500}));
  Activate(w);
  SwappedButtons swapped;
  ASSERT_TRUE(desktop.ButtonsSwapped());
  const Point target{123, 321};
  ClickExactly(w, target);
  // The physical right button was pressed: the primary one once Windows swaps it.
  const std::vector<UINT> expected = SystemSwapsInjectedButtons() ? std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}
                                                                  : std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP};
  const std::vector<UINT> messages{w.received()[0].message, w.received()[1].message};
  EXPECT_EQ(messages, expected);
  EXPECT_EQ(w.received()[0].client, target);
}

// (Apart from clicks: Wine takes the keyboard state from the X server again
// when a click moves the focus, and injected keys never reached the X server.)
TEST_F(Win32Input, HeldControlIsSeen) {
  TestWindow w(Layout(L"KarveloControl", {250, 200}, {700, 500}));
  Activate(w);
  desktop.KeyEvent(Key::Control, true);
  EXPECT_TRUE(desktop.IsControlDown());
  desktop.KeyEvent(Key::Control, false);
  EXPECT_TRUE(PumpUntil([&] { return !desktop.IsControlDown(); }));
}

struct HeldCase {
  const char* name;
  bool swapped;
  MouseButton primary;  // the physical button that acts as primary
  MouseButton other;
};

class Win32HeldButtons : public Win32Input, public testing::WithParamInterface<HeldCase> {};

TEST_P(Win32HeldButtons, ThePrimaryButtonHeldIsSeen) {
  const HeldCase& c = GetParam();
  TestWindow w(Layout(L"KarveloHeld", {250, 200}, {700, 500}));
  Activate(w);
  std::optional<SwappedButtons> swapped;
  if (c.swapped) swapped.emplace();
  desktop.MoveMouse({600, 500});
  desktop.Button(c.primary, true);
  EXPECT_TRUE(desktop.IsButtonDown(c.primary));
  EXPECT_FALSE(desktop.IsButtonDown(c.other));
  EXPECT_TRUE(IsPrimaryButtonDown(desktop));
  desktop.Button(c.primary, false);
  EXPECT_TRUE(PumpUntil([&] { return !IsPrimaryButtonDown(desktop); }));
}

INSTANTIATE_TEST_SUITE_P(Settings, Win32HeldButtons,
                         testing::Values(HeldCase{"Usual", false, MouseButton::Left, MouseButton::Right},
                                         HeldCase{"Swapped", true, MouseButton::Right, MouseButton::Left}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32Input, CtrlZeroReachesTheNewlyChosenBrowserAsKeyMessages) {
  TestWindow w(Layout(L"Chrome_WidgetWin_1", {250, 200}, {700, 500}));
  Activate(w);
  WindowDiscovery discovery(desktop, clock, WindowsBrowserRules());
  discovery.ResetBrowserZoom(w.id(), true);
  clock.Advance(3000);
  discovery.ResetBrowserZoom(w.id(), false);
  EXPECT_FALSE(discovery.zoomResetPending());

  ASSERT_TRUE(PumpUntil([&] { return w.received().size() >= 4; }));
  std::vector<std::pair<UINT, WPARAM>> keys;
  for (const Received& r : w.received()) keys.emplace_back(r.message, r.wParam);
  EXPECT_EQ(keys, (std::vector<std::pair<UINT, WPARAM>>{
                      {WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, '0'}, {WM_KEYUP, '0'}, {WM_KEYUP, VK_CONTROL}}));
  EXPECT_FALSE(desktop.IsControlDown());
}

}  // namespace
}  // namespace karvelo
