#include "controller_fixture.h"

namespace karvelo::test {
namespace {

// Steps come at 500 + 1204 k. With the button held from the start, the rule
// records the hold at the first tick (500) and stops at the first tick 3000 ms
// or more later: 500 + 3 x 1204 = 4112.
constexpr uint64_t kFirstTick = 500;
constexpr uint64_t kStopTick = 4112;

class HoldToStopTest : public ControllerTest {
 protected:
  void SetUp() override {
    SwitchOn();
    game.primaryDown = true;
  }
  // Advances to the given time since the switch-on.
  void AdvanceTo(uint64_t t) { host.Advance(static_cast<uint32_t>(t - Now())); }
};

TEST_F(HoldToStopTest, HoldingStillForThreeSecondsStops) {
  AdvanceTo(kStopTick - 1);
  EXPECT_TRUE(controller.state().autoPlayOn);
  AdvanceTo(kStopTick);
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_EQ(view.autoPlayChanges, (std::vector<bool>{true, false}));
}

struct MoveCase {
  const char* name;
  Point offset;
  uint64_t stopsAt;
};

class HoldMoveTest : public HoldToStopTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(HoldMoveTest, MovingMoreThanFifteenPixelsRestartsTheThreeSeconds) {
  AdvanceTo(2000);
  game.cursor = {game.cursor.x + GetParam().offset.x, game.cursor.y + GetParam().offset.y};
  AdvanceTo(GetParam().stopsAt - 1);
  EXPECT_TRUE(controller.state().autoPlayOn);
  AdvanceTo(GetParam().stopsAt);
  EXPECT_FALSE(controller.state().autoPlayOn);
}

// A move seen at the tick of 2908 restarts the hold there: 2908 + 3 x 1204 = 6520.
INSTANTIATE_TEST_SUITE_P(Moves, HoldMoveTest,
                         ::testing::Values(MoveCase{"fifteenExactly", {9, 12}, kStopTick},
                                           MoveCase{"fifteenAcross", {15, 0}, kStopTick},
                                           MoveCase{"sixteenAcross", {16, 0}, 6520},
                                           MoveCase{"diagonalAboveFifteen", {11, 11}, 6520}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoldToStopTest, HoldingOverTheAutoPlayButtonDoesNotStop) {
  view.cursorOnAutoPlay = true;
  AdvanceTo(20000);
  EXPECT_TRUE(controller.state().autoPlayOn);
}

TEST_F(HoldToStopTest, ReleasingTheButtonRestartsTheThreeSeconds) {
  AdvanceTo(kFirstTick + 1204);
  game.primaryDown = false;
  AdvanceTo(kFirstTick + 2 * 1204);  // released at this tick
  game.primaryDown = true;
  AdvanceTo(kFirstTick + 4 * 1204);  // 2408 ms held again
  EXPECT_TRUE(controller.state().autoPlayOn);
  AdvanceTo(kFirstTick + 5 * 1204);
  EXPECT_FALSE(controller.state().autoPlayOn);
}

}  // namespace
}  // namespace karvelo::test
