#include "controller_fixture.h"

namespace karvelo::test {
namespace {

// The keeper checks every 500 ms after the switch-on: 500, 1000, 1500...
class ForegroundTest : public ControllerTest {
 protected:
  void SetUp() override { SwitchOn(); }
  void AdvanceTo(uint64_t t) { host.Advance(static_cast<uint32_t>(t - Now())); }
};

TEST_F(ForegroundTest, FirstBackgroundCheckWaitsThreeSecondsThenBringsTheGameToFront) {
  AdvanceTo(1200);
  game.foreground = false;
  AdvanceTo(1500);  // finds it in the background: grace of 3000 ms
  EXPECT_TRUE(controller.state().foregroundGrace);
  EXPECT_EQ(host.DueIn(TIMER_FOREGROUND), 3000u);
  AdvanceTo(4499);
  EXPECT_EQ(game.Count("BringGameToFront"), 0);
  AdvanceTo(4500);
  EXPECT_EQ(game.Count("BringGameToFront"), 1);
  EXPECT_FALSE(controller.state().foregroundGrace);
  EXPECT_EQ(host.DueIn(TIMER_FOREGROUND), 500u);
}

TEST_F(ForegroundTest, GameBackByItselfDuringGraceIsBroughtAtOnceNextTime) {
  game.foreground = false;
  AdvanceTo(500);  // grace starts
  game.foreground = true;
  AdvanceTo(3500);  // back in front by itself: the flag stays
  EXPECT_TRUE(controller.state().foregroundGrace);
  EXPECT_EQ(game.Count("BringGameToFront"), 0);
  AdvanceTo(3700);
  game.foreground = false;
  AdvanceTo(4000);  // the first check that finds it in the background
  EXPECT_EQ(game.Count("BringGameToFront"), 1);
  EXPECT_FALSE(controller.state().foregroundGrace);
}

TEST_F(ForegroundTest, HeldButtonNeverBringsTheGameToFront) {
  game.foreground = false;
  game.primaryDown = true;
  view.cursorOnAutoPlay = true;  // keeps the hold-to-stop rule out of the way
  AdvanceTo(20000);
  EXPECT_EQ(game.Count("BringGameToFront"), 0);
  EXPECT_FALSE(controller.state().foregroundGrace);
  EXPECT_EQ(FiringsOf(TIMER_FOREGROUND).size(), 40u);
}

TEST_F(ForegroundTest, SwitchingOffStopsTheKeeper) {
  controller.ToggleAutoPlay();
  game.foreground = false;
  AdvanceTo(10000);
  EXPECT_TRUE(FiringsOf(TIMER_FOREGROUND).empty());
  EXPECT_EQ(game.Count("BringGameToFront"), 0);
}

}  // namespace
}  // namespace karvelo::test
