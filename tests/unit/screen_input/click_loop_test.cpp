#include "click_fixture.h"

namespace karvelo {
namespace {

using Type = InputEvent::Type;

using ClickLoop = ClickFixture;

TEST_F(ClickLoop, EmptyListClicksNothing) {
  EXPECT_TRUE(input.PlayActions({}, in));
  EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(ClickLoop, OneActionClicksNearTheClickPointInWindowCoordinates) {
  random.SetValues({3, 3, 0});  // offsets 0, 0
  EXPECT_TRUE(input.PlayActions({ACTION_CLICK}, in));
  EXPECT_EQ(Presses(), (std::vector<Point>{{kOrigin.x + 400, kOrigin.y + 300}}));
}

struct HeldCase {
  const char* name;
  bool swapped;
  MouseButton held;
  bool clicks;
  friend void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }
};

class HeldButton : public ClickFixture, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldButton, PrimaryButtonHeldByThePlayerStopsEveryClick) {
  desktop.SetButtonsSwapped(GetParam().swapped);
  desktop.SetButtonDown(GetParam().held, true);
  EXPECT_EQ(IsPrimaryButtonDown(desktop), !GetParam().clicks);
  EXPECT_TRUE(input.PlayActions({ACTION_CLICK}, in));
  EXPECT_EQ(Presses().size(), GetParam().clicks ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HeldButton,
    testing::Values(HeldCase{"LeftHeld", false, MouseButton::Left, false},
                    HeldCase{"RightHeld", false, MouseButton::Right, true},
                    HeldCase{"SwappedRightHeld", true, MouseButton::Right, false},
                    HeldCase{"SwappedLeftHeld", true, MouseButton::Left, true}),
    [](const testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

TEST_F(ClickLoop, SwappedButtonsClickWithTheRightButton) {
  desktop.SetButtonsSwapped(true);
  input.PlayActions({ACTION_CLICK}, in);
  EXPECT_TRUE(desktop.PressPositions(MouseButton::Left).empty());
  ASSERT_EQ(desktop.Events().size(), 4u);
  EXPECT_EQ(desktop.Events()[1].type, Type::ButtonDown);
  EXPECT_EQ(desktop.Events()[1].button, MouseButton::Right);
  EXPECT_EQ(desktop.Events()[2].type, Type::ButtonUp);
  EXPECT_EQ(desktop.Events()[2].button, MouseButton::Right);
}

struct EdgeCase {
  Point clickPoint;
  bool clicked;
};

class EdgePoints : public ClickFixture, public testing::WithParamInterface<EdgeCase> {};

// The spread square (p - 3 .. p + 3) must lie inside 0..800 x 0..600.
TEST_P(EdgePoints, PointsWhoseSpreadLeavesTheWindowArePassedOver) {
  clickPoint = GetParam().clickPoint;
  EXPECT_TRUE(input.PlayActions({ACTION_CLICK}, in));
  EXPECT_EQ(Presses().size(), GetParam().clicked ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Points, EdgePoints,
                         testing::Values(EdgeCase{{2, 2}, false}, EdgeCase{{3, 3}, true},
                                         EdgeCase{{3, 2}, false}, EdgeCase{{797, 597}, true},
                                         EdgeCase{{798, 597}, false}, EdgeCase{{797, 598}, false},
                                         EdgeCase{{-1, -1}, false}));

TEST_F(ClickLoop, NothingIsClickedUnlessReadyInFrontAndAutoPlaying) {
  ready = false;
  input.PlayActions({ACTION_CLICK}, in);
  ready = true;
  autoPlayOn = false;
  input.PlayActions({ACTION_CLICK}, in);
  autoPlayOn = true;
  FakeWindow other;
  other.rect = {0, 0, 10, 10};
  desktop.SetForeground(desktop.AddWindow(other));
  input.PlayActions({ACTION_CLICK}, in);
  EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(ClickLoop, OtherActionCodesClickNothing) {
  input.PlayActions({0, 7, 20}, in);
  EXPECT_TRUE(Presses().empty());
}

TEST_F(ClickLoop, ActionsArePacedByPlaySpeedWhilePumping) {
  playSpeed = 4;
  input.PlayActions({ACTION_CLICK, ACTION_CLICK}, in);
  const auto& events = desktop.Events();
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[4].tick - events[3].tick, 4u * 301u);
  EXPECT_GT(pumps, 0);
}

// The player presses STOP while the list plays: the command waits in the
// event queue until the loop next dispatches events. Whichever synthesized
// event it comes after, no button goes down after it, and the cursor ends
// where the player left it.
TEST_F(ClickLoop, AStopAtAnyMomentOfTheListWins) {
  const ActionList three{ACTION_CLICK, ACTION_CLICK, ACTION_CLICK};
  input.PlayActions(three, in);
  const size_t eventCount = desktop.Events().size();
  ASSERT_EQ(eventCount, 12u);
  for (size_t stopAfter = 0; stopAfter < eventCount; ++stopAfter) {
    SCOPED_TRACE("STOP after event " + std::to_string(stopAfter));
    desktop.ClearEvents();
    desktop.PlaceCursor({50, 60});
    autoPlayOn = true;
    bool stopQueued = false;
    desktop.SetInputHook([&](const InputEvent&) { stopQueued |= desktop.Events().size() == stopAfter + 1; });
    onPump = [&] { autoPlayOn = autoPlayOn && !stopQueued; };
    input.PlayActions(three, in);
    const auto& events = desktop.Events();
    for (size_t i = stopAfter + 1; i < events.size(); ++i) {
      EXPECT_NE(events[i].type, InputEvent::Type::ButtonDown) << "event " << i;
    }
    EXPECT_EQ(desktop.CursorPos(), (Point{50, 60}));
  }
}

TEST_F(ClickLoop, APlayerPressingWhenTheCursorArrivesGetsNoClick) {
  desktop.SetInputHook([this](const InputEvent& e) {
    if (e.type == InputEvent::Type::Move) desktop.SetButtonDown(MouseButton::Left, true);
  });
  input.PlayActions({ACTION_CLICK}, in);
  EXPECT_TRUE(Presses().empty());
  EXPECT_EQ(desktop.CursorPos(), (Point{50, 60}));
}

TEST_F(ClickLoop, GameLeavingTheFrontDuringTheWaitEndsTheList) {
  FakeWindow other;
  other.rect = {0, 0, 10, 10};
  const WindowId note = desktop.AddWindow(other);
  desktop.Raise(game);
  onPump = [this, note] { desktop.SetForeground(note); };
  input.PlayActions({ACTION_CLICK, ACTION_CLICK}, in);
  EXPECT_EQ(Presses().size(), 1u);
}

TEST_F(ClickLoop, VanishedGameWindowClicksNothing) {
  in.gameWindow = [] { return WindowId{999}; };
  EXPECT_TRUE(input.PlayActions({ACTION_CLICK, ACTION_CLICK}, in));
  EXPECT_TRUE(desktop.Events().empty());
}

}  // namespace
}  // namespace karvelo
