// The controller with the real decision step and its hold worker thread.
#include <chrono>
#include <vector>

#include "app/control_ids.h"
#include "app/controller_periods.h"
#include "app/engine_decisions.h"
#include "app/play_controller.h"
#include "controller_fakes.h"
#include "platform/fake/virtual_timer_host.h"
#include "unit/engine/engine_fixture.h"

namespace karvelo::test {
namespace {

constexpr int kDealClick = -1;

class RealEngineTest : public EngineTest {
 protected:
  explicit RealEngineTest(std::chrono::microseconds answerGrace = EngineDecisions::kAnswerGrace)
      : decisions(engine, answerGrace) {
    host.SetHandler([this](int id) { controller.OnTimer(id); });
    game.signature = Signature({SIG_DRAW});
    // The table: a click on a card holds it, a click on deal/draw ends the hand.
    game.onPlay = [this](const ActionList& actions) {
      if (actions.empty() || !controller.state().autoPlayOn) return;
      const Point p = clickPoint.Load();
      if (p == kDeal) {
        clicks.push_back(kDealClick);
        game.signature = Signature({SIG_BET_PHASE, SIG_DEAL, SIG_BET_MAX});
        return;
      }
      for (size_t i = 0; i < liveHand.size(); ++i) {
        if (liveHand[i].x == p.x && liveHand[i].y == p.y) {
          liveHand[i].held = true;
          clicks.push_back(static_cast<int>(i));
        }
      }
    };
  }

  // Runs the timers in 20 ms slices, letting the worker finish in between,
  // until the condition holds (or a virtual minute passes).
  template <class Done>
  void RunUntil(Done done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      host.Advance(20);
      WaitWhileEngineBusy();
    }
  }

  VirtualTimerHost host{clock};
  FakeGameReader game;
  FakeView view;
  EngineDecisions decisions;
  PlayController controller{host, clock, game, decisions, view, config};
  std::vector<int> clicks;
};

TEST_F(RealEngineTest, AutoPlayHoldsCardByCardThenDrawsAndStopsAtTheBettingPhase) {
  config.AlwaysPlayAgain = false;
  liveHand = TableHand("Js 2c 9d Th 8c");
  controller.ToggleAutoPlay();
  RunUntil([&] { return !controller.state().autoPlayOn; });
  EXPECT_EQ(clicks, (std::vector<int>{4, 2, 3, 0, kDealClick}));
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_TRUE(controller.stepIdle());
}

TEST_F(RealEngineTest, PlayHintHoldsExactlyOneCard) {
  liveHand = TableHand("Js 2c 9d Th 8c");
  controller.OnPlayHint();
  RunUntil([&] { return !controller.state().autoPlayOn; });
  host.Advance(10000);
  EXPECT_EQ(clicks, (std::vector<int>{4}));
}

TEST_F(RealEngineTest, ShowHintMarksTheFirstCardToHoldOnceTheWorkerIsDone) {
  liveHand = TableHand("Kc 4c 7s 4d 9h");
  controller.OnShowHint();
  RunUntil([&] { return !host.IsSet(TIMER_HINT_WAIT); });
  EXPECT_EQ(view.display.back(), "ShowActions 19");
  EXPECT_EQ(clickPoint.Load(), (Point{liveHand[1].x, liveHand[1].y}));
  EXPECT_TRUE(clicks.empty());
}

// A grace no worker outlasts: every computation is answered within its step.
class PatientEngineTest : public RealEngineTest {
 protected:
  PatientEngineTest() : RealEngineTest(std::chrono::minutes(1)) {}
};

TEST_F(PatientEngineTest, EachStepPlaysTheAnswerOfTheComputationItStarted) {
  config.AlwaysPlayAgain = false;
  config.PlaySpeed = 1;
  liveHand = TableHand("Js 2c 9d Th 8c");
  controller.ToggleAutoPlay();
  const std::vector<int> expected{4, 2, 3, 0, kDealClick};
  host.Advance(kFirstStepMs);
  for (size_t step = 1; step <= expected.size(); ++step) {
    EXPECT_EQ(clicks, std::vector<int>(expected.begin(), expected.begin() + step)) << "step " << step;
    EXPECT_FALSE(host.IsSet(TIMER_STEP_WAIT)) << "step " << step << " waits for the worker";
    EXPECT_TRUE(controller.stepIdle());
    host.Advance(kStepUnitMs);
  }
  EXPECT_FALSE(controller.state().autoPlayOn);  // the betting phase came back
}

TEST_F(RealEngineTest, AComputationOutlastingTheGraceIsPolledByTheStepWait) {
  liveHand = TableHand("Js 2c 9d Th 8c");
  {
    const SimulatedBusyWorker stillComputing;
    controller.ToggleAutoPlay();
    host.Advance(kFirstStepMs);
    EXPECT_TRUE(host.IsSet(TIMER_STEP_WAIT));
    EXPECT_FALSE(controller.stepIdle());
    EXPECT_TRUE(clicks.empty());
  }
  // It ends without an answer: nothing is clicked, the next step decides afresh.
  host.Advance(kWorkerPollMs);
  EXPECT_FALSE(host.IsSet(TIMER_STEP_WAIT));
  EXPECT_TRUE(controller.stepIdle());
  RunUntil([&] { return !clicks.empty(); });
  EXPECT_EQ(clicks.front(), 4);
}

}  // namespace
}  // namespace karvelo::test
