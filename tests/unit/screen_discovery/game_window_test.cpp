#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "screen/window_discovery.h"

namespace karvelo {
namespace {

// The game's anchor in window coordinates, as a successful location left it.
constexpr int32_t kAnchorX = 420;
constexpr int32_t kAnchorY = 160;

class GameWindow : public testing::Test {
 protected:
  WindowId AddLarge(const char* className, WindowRect rect = {100, 50, 1100, 850}) {
    FakeWindow w;
    w.className = className;
    w.title = className;
    w.rect = rect;
    return desktop.AddWindow(w);
  }
  // A small window (never a candidate) over the given screen point.
  WindowId CoverPoint(Point p) {
    FakeWindow w;
    w.className = "Note";
    w.title = "note";
    w.rect = {p.x - 10, p.y - 10, p.x + 10, p.y + 10};
    return desktop.AddWindow(w);
  }
  // Screen position of the anchor in a window placed at (100, 50).
  static Point AnchorSpot() { return {100 + kAnchorX, 50 + kAnchorY}; }

  FakeDesktop desktop;
  ManualClock clock;
  WindowDiscovery discovery{desktop, clock};
};

TEST_F(GameWindow, NoCandidateGivesNone) {
  EXPECT_EQ(discovery.FindGameWindow(0, 0), 0u);
  AddLarge("Chromium", {0, 0, 450, 700});
  EXPECT_EQ(discovery.FindGameWindow(0, 0), 0u);
}

TEST_F(GameWindow, WithoutAnchorTheFrontmostCandidateIsTakenButNotLocked) {
  AddLarge("Chromium");
  const WindowId front = AddLarge("Firefox");
  EXPECT_EQ(discovery.FindGameWindow(0, 0), front);
  EXPECT_EQ(discovery.lockedWindow(), 0u);
}

TEST_F(GameWindow, OwnMainWindowIsNeverChosenEvenInFront) {
  const WindowId browser = AddLarge("Chromium");
  const WindowId own = AddLarge("Karvelo");
  discovery.SetMainWindow(own);
  EXPECT_EQ(discovery.FindGameWindow(0, 0), browser);
}

TEST_F(GameWindow, MinimisedBrowserIsPassedOverEvenWhenActive) {
  const WindowId behind = AddLarge("Firefox");
  const WindowId browser = AddLarge("Chromium");
  desktop.SetForeground(browser);
  desktop.Window(browser).minimized = true;
  EXPECT_EQ(discovery.FindGameWindow(0, 0), behind);
}

TEST_F(GameWindow, OnlyTheFrontmostCandidateIsExamined) {
  AddLarge("Chromium");
  const WindowId editor = AddLarge("Gedit");
  EXPECT_EQ(discovery.FindGameWindow(0, 0), editor);
}

TEST_F(GameWindow, UncoveredAnchorSpotLocksTheWindow) {
  const WindowId browser = AddLarge("Chromium");
  EXPECT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), browser);
  EXPECT_EQ(discovery.lockedWindow(), browser);

  // Locked: kept even when another large window comes in front.
  AddLarge("Gedit", {0, 0, 800, 600});
  EXPECT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), browser);
}

TEST_F(GameWindow, AnchorSpotOnAChildOfTheCandidateStillLocks) {
  const WindowId browser = AddLarge("Chromium");
  FakeWindow page;
  page.rect = {101, 71, 1099, 849};
  desktop.AddChild(browser, page);
  EXPECT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), browser);
  EXPECT_EQ(discovery.lockedWindow(), browser);
}

TEST_F(GameWindow, CoveredAnchorSpotPreventsTheLockAndReportsNoWindow) {
  const WindowId browser = AddLarge("Chromium");
  const WindowId cover = CoverPoint(AnchorSpot());
  EXPECT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), 0u);
  EXPECT_EQ(discovery.lockedWindow(), 0u);

  desktop.Close(cover);
  EXPECT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), browser);
  EXPECT_EQ(discovery.lockedWindow(), browser);
}

TEST_F(GameWindow, CoverBesideTheAnchorSpotDoesNotMatter) {
  const WindowId browser = AddLarge("Chromium");
  CoverPoint({AnchorSpot().x + 30, AnchorSpot().y});
  EXPECT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), browser);
}

struct LossCase {
  const char* name;
  void (*lose)(FakeDesktop&, WindowId);
  friend void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }
};

class LockLoss : public GameWindow, public testing::WithParamInterface<LossCase> {};

TEST_P(LockLoss, OneCycleReportsNoWindowThenTheSearchStartsOver) {
  const WindowId other = AddLarge("Firefox");
  const WindowId browser = AddLarge("Chromium");
  ASSERT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), browser);
  ASSERT_EQ(discovery.lockedWindow(), browser);

  GetParam().lose(desktop, browser);
  EXPECT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), 0u);
  EXPECT_EQ(discovery.lockedWindow(), 0u);
  // The failed location cleared the anchor.
  EXPECT_EQ(discovery.FindGameWindow(0, 0), other);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LockLoss,
    testing::Values(LossCase{"Minimised", [](FakeDesktop& d, WindowId w) { d.Window(w).minimized = true; }},
                    LossCase{"Hidden", [](FakeDesktop& d, WindowId w) { d.Window(w).visible = false; }},
                    LossCase{"Closed", [](FakeDesktop& d, WindowId w) { d.Close(w); }}),
    [](const testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

TEST_F(GameWindow, LockedWindowNeedsNoCandidateRules) {
  const WindowId browser = AddLarge("Chromium");
  ASSERT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), browser);
  desktop.Window(browser).rect = {100, 50, 500, 400};  // shrunk below candidate size
  EXPECT_EQ(discovery.FindGameWindow(kAnchorX, kAnchorY), browser);
}

}  // namespace
}  // namespace karvelo
