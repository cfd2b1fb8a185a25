#include "controller_fixture.h"

namespace karvelo::test {
namespace {

const std::string kShowClick = "ShowActions 19";

TEST_F(ControllerTest, ShowHintShowsTheAnswerAtOnceWhenNoWorkerRuns) {
  controller.OnShowHint();
  EXPECT_EQ(view.display, (std::vector<std::string>{"SetSignature " + kHandSignature, kShowClick}));
  EXPECT_EQ(engine.decided, (std::vector<std::string>{kHandSignature}));
  EXPECT_FALSE(host.IsSet(TIMER_HINT_WAIT));
}

struct WorkerEnd {
  const char* name;
  bool withClickPoint;
  std::vector<std::string> shown;  // display calls after the worker ended
};

class ShowHintWaitTest : public ControllerTest, public ::testing::WithParamInterface<WorkerEnd> {};

TEST_P(ShowHintWaitTest, WaitsForTheWorkerAndShowsItsAnswerWithin20Ms) {
  engine.startsWorker = true;
  controller.OnShowHint();
  EXPECT_EQ(host.Period(TIMER_HINT_WAIT), 20u);
  host.Advance(333);  // the worker computes: nothing is shown yet
  EXPECT_EQ(view.display, (std::vector<std::string>{"SetSignature " + kHandSignature}));
  view.display.clear();

  engine.Finish(GetParam().withClickPoint);
  const uint64_t finished = Now();
  host.Advance(20);
  EXPECT_EQ(view.display, GetParam().shown);
  EXPECT_FALSE(host.IsSet(TIMER_HINT_WAIT));
  EXPECT_LE(FiringsOf(TIMER_HINT_WAIT).back() - finished, 20u);
  EXPECT_EQ(engine.decided.size(), 1u);  // the answer is not asked for again
}

INSTANTIATE_TEST_SUITE_P(Ends, ShowHintWaitTest,
                         ::testing::Values(WorkerEnd{"withClickPoint", true,
                                                     {"SetSignature " + kHandSignature, kShowClick}},
                                           WorkerEnd{"withoutClickPoint", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, HintCommandsRefuseWhenNotReady) {
  game.ready = false;
  controller.OnShowHint();
  controller.OnPlayHint();
  EXPECT_TRUE(game.log.empty());
  EXPECT_TRUE(view.display.empty());
  EXPECT_FALSE(controller.state().autoPlayOn);
}

TEST_F(ControllerTest, HintCommandsRefuseWhileAStepWaitsForTheWorker) {
  engine.startsWorker = true;
  SwitchOn();
  host.Advance(500);
  controller.ToggleAutoPlay();  // off, but the step still waits
  ASSERT_FALSE(controller.stepIdle());
  game.log.clear();
  controller.OnShowHint();
  controller.OnPlayHint();
  EXPECT_TRUE(game.log.empty());
  EXPECT_FALSE(controller.state().autoPlayOn);
}

TEST_F(ControllerTest, ShowHintRefusesWhileAutoPlayRuns) {
  SwitchOn();
  game.log.clear();
  controller.OnShowHint();
  EXPECT_TRUE(game.log.empty());
}

TEST_F(ControllerTest, ShowHintUpdatesStatistics) {
  game.tokens = 100;
  game.signature = kBettingSignature;
  controller.OnShowHint();
  EXPECT_EQ(view.Pane(2), "Games: 0");
  EXPECT_EQ(controller.statistics().record().lastTokens, 100);
}

TEST_F(ControllerTest, PlayHintPlaysExactlyOneStepAndSwitchesOff) {
  const Point cursor = game.cursor;
  controller.OnPlayHint();
  EXPECT_TRUE(controller.state().autoPlayOn);
  EXPECT_TRUE(controller.state().playHintMode);
  EXPECT_EQ(game.cursor, cursor);  // not lifted for a single step
  host.Advance(500);
  EXPECT_EQ(game.Plays(), (std::vector<std::string>{"PlayActions 19"}));
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_FALSE(controller.state().playHintMode);
  EXPECT_EQ(view.autoPlayChanges, (std::vector<bool>{true, false}));
  host.Advance(10000);
  EXPECT_EQ(game.Plays().size(), 1u);
}

TEST_F(ControllerTest, PlayHintWaitsForTheWorkerThenPlaysOneStep) {
  engine.startsWorker = true;
  controller.OnPlayHint();
  host.Advance(500 + 1204 + 100);  // the step timer ticks on while the worker computes
  EXPECT_TRUE(game.Plays().empty());
  EXPECT_TRUE(controller.state().autoPlayOn);
  engine.Finish(true);
  host.Advance(20);
  EXPECT_EQ(game.Plays(), (std::vector<std::string>{"PlayActions 19"}));
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_TRUE(controller.stepIdle());
  host.Advance(5000);
  EXPECT_EQ(game.Plays().size(), 1u);
}

TEST_F(ControllerTest, PlayHintGivesUpAtTheFirstStepThreeSecondsAfterThePress) {
  engine.answer = {};
  engine.clickPoint = false;
  controller.OnPlayHint();
  // Steps at 500, 1704 and 2908 find nothing to play; 4112 is the first 3 s on.
  host.Advance(4111);
  EXPECT_TRUE(controller.state().autoPlayOn);
  EXPECT_EQ(game.Plays().size(), 3u);
  host.Advance(1);
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_FALSE(controller.state().playHintMode);
}

TEST_F(ControllerTest, PlayHintInTheBettingPhaseWithoutPlayAgainStopsWithoutClicking) {
  settings.AlwaysPlayAgain = false;
  game.signature = kBettingSignature;
  controller.OnPlayHint();
  host.Advance(500);
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_TRUE(game.Plays().empty());
}

TEST_F(ControllerTest, PlayHintThatCannotStartLeavesNothingBehind) {
  game.locates = false;
  controller.OnPlayHint();
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_FALSE(controller.state().playHintMode);
  EXPECT_TRUE(view.autoPlayChanges.empty());
}

TEST_F(ControllerTest, AutoPlayButtonDuringAPlayHintStepSwitchesOffAndClearsTheMode) {
  engine.startsWorker = true;
  controller.OnPlayHint();
  host.Advance(500);
  controller.ToggleAutoPlay();
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_FALSE(controller.state().playHintMode);
  // The waiting step ends without clicking and without switching anything on.
  engine.Finish(true);
  host.Advance(20);
  EXPECT_TRUE(game.Plays().empty());
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_FALSE(host.IsSet(TIMER_AUTOPLAY_STEP));
}

}  // namespace
}  // namespace karvelo::test
