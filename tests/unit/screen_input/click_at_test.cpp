#include <set>

#include "click_fixture.h"

namespace karvelo {
namespace {

using Type = InputEvent::Type;

using ClickAt = ClickFixture;

const Rect kSpread{397, 297, 403, 303};  // click point (400, 300)

TEST_F(ClickAt, SpreadCoversMinusThreeToPlusTwoAndNeverPlusThree) {
  std::set<int32_t> dx, dy;
  for (int r = 0; r <= 32767; ++r) {
    random.SetValues({r, 32767 - r, 0});
    desktop.ClearEvents();
    ASSERT_TRUE(input.ClickAt(game, kSpread, false, 0, 0));
    const Point p = Presses().at(0);
    dx.insert(p.x - kOrigin.x - 400);
    dy.insert(p.y - kOrigin.y - 300);
  }
  const std::set<int32_t> expected{-3, -2, -1, 0, 1, 2};
  EXPECT_EQ(dx, expected);
  EXPECT_EQ(dy, expected);
}

TEST_F(ClickAt, MovePressReleaseAndCursorBackAfterTwentyMilliseconds) {
  random.SetValues({0, 5, 13});  // x - 3, y + 2, held 8 + 13 % 8 = 13 ms
  const uint32_t start = clock.TickCount();
  ASSERT_TRUE(input.ClickAt(game, kSpread, true, 0, 20));

  const auto& e = desktop.Events();
  ASSERT_EQ(e.size(), 4u);
  const Point target{kOrigin.x + 397, kOrigin.y + 302};
  EXPECT_EQ(e[0].type, Type::Move);
  EXPECT_EQ(e[0].cursor, target);
  EXPECT_EQ(e[1].type, Type::ButtonDown);
  EXPECT_EQ(e[1].cursor, target);
  EXPECT_EQ(e[1].tick, start);  // no pause between move and press
  EXPECT_EQ(e[2].type, Type::ButtonUp);
  EXPECT_EQ(e[2].tick - e[1].tick, 13u);
  EXPECT_EQ(e[3].type, Type::Move);
  EXPECT_EQ(e[3].cursor, (Point{50, 60}));
  EXPECT_EQ(e[3].tick - e[2].tick, 20u);
  EXPECT_EQ(desktop.CursorPos(), (Point{50, 60}));
  EXPECT_FALSE(IsPrimaryButtonDown(desktop));
}

TEST_F(ClickAt, PressTimeIsEightToFifteenMilliseconds) {
  for (int r : {0, 7, 8, 32767}) {
    random.SetValues({0, 0, r});
    desktop.ClearEvents();
    input.ClickAt(game, kSpread, false, 0, 0);
    const auto& e = desktop.Events();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[2].tick - e[1].tick, 8u + static_cast<uint32_t>(r % 8)) << r;
  }
}

TEST_F(ClickAt, PauseBeforeThePressIsKept) {
  input.ClickAt(game, kSpread, false, 35, 0);
  const auto& e = desktop.Events();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[1].tick - e[0].tick, 35u);
}

TEST_F(ClickAt, WithoutRestoreTheCursorStaysOnTheTarget) {
  input.ClickAt(game, kSpread, false, 0, 20);
  EXPECT_EQ(desktop.Events().size(), 3u);
  EXPECT_EQ(desktop.CursorPos(), desktop.Events()[0].cursor);
}

TEST_F(ClickAt, ClosedWindowSendsNothingAndFails) {
  desktop.Close(game);
  EXPECT_FALSE(input.ClickAt(game, kSpread, true, 0, 20));
  EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(ClickAt, TestSideGameSeesTheClickThroughTheHook) {
  std::vector<Point> gameClicks;
  desktop.SetInputHook([&](const InputEvent& e) {
    if (e.type == Type::ButtonUp) gameClicks.push_back({e.cursor.x - kOrigin.x, e.cursor.y - kOrigin.y});
  });
  random.SetValues({3, 3, 0});
  input.ClickAt(game, kSpread, true, 0, 20);
  EXPECT_EQ(gameClicks, (std::vector<Point>{{400, 300}}));
}

}  // namespace
}  // namespace karvelo
