#include "controller_fixture.h"

namespace karvelo::test {
namespace {

class StepPeriodTest : public ControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(StepPeriodTest, FirstStepAfter500ThenPlaySpeedTimes301FromTheEndOfEachHandler) {
  settings.PlaySpeed = GetParam();
  const uint32_t handlerMs = 37;  // each step's click takes this long
  game.onPlay = [&](const ActionList&) { clock.Advance(handlerMs); };
  SwitchOn();
  const uint64_t period = 301u * GetParam();
  host.Advance(500 + 3 * (handlerMs + period));
  const std::vector<uint64_t> expected = {500, 500 + handlerMs + period, 500 + 2 * (handlerMs + period),
                                          500 + 3 * (handlerMs + period)};
  EXPECT_EQ(FiringsOf(TIMER_AUTOPLAY_STEP), expected);
  EXPECT_EQ(game.Plays().size(), 4u);
  EXPECT_EQ(host.Period(TIMER_AUTOPLAY_STEP), period);
}

INSTANTIATE_TEST_SUITE_P(PlaySpeeds, StepPeriodTest, ::testing::Values(1, 4, 10));

TEST_F(ControllerTest, PlaySpeedFourStepsAt500Then1204Apart) {
  SwitchOn();
  host.Advance(500 + 1204 * 2);
  EXPECT_EQ(FiringsOf(TIMER_AUTOPLAY_STEP), (std::vector<uint64_t>{500, 1704, 2908}));
  EXPECT_EQ(game.Plays(), (std::vector<std::string>{"PlayActions 19", "PlayActions 19", "PlayActions 19"}));
}

TEST_F(ControllerTest, SwitchingOnArmsStepClockForegroundAndLiftsTheCursor) {
  settings.PlayTime = 2;
  settings.AlwaysPlayAgain = false;
  game.cursor = {300, 200};
  SwitchOn();
  EXPECT_EQ(game.cursor, (Point{300, 175}));
  EXPECT_EQ(host.Period(TIMER_AUTOPLAY_STEP), 500u);
  EXPECT_EQ(host.Period(TIMER_PLAY_TIME), 14400000u);
  EXPECT_EQ(host.Period(TIMER_CLOCK), 1000u);
  EXPECT_EQ(host.Period(TIMER_FOREGROUND), 500u);
  EXPECT_TRUE(settings.AlwaysPlayAgain);
  EXPECT_EQ(view.autoPlayChanges, (std::vector<bool>{true}));

  controller.ToggleAutoPlay();
  EXPECT_FALSE(controller.state().autoPlayOn);
  for (int id : {TIMER_AUTOPLAY_STEP, TIMER_PLAY_TIME, TIMER_CLOCK, TIMER_FOREGROUND})
    EXPECT_FALSE(host.IsSet(id)) << id;
  EXPECT_EQ(view.autoPlayChanges, (std::vector<bool>{true, false}));
}

TEST_F(ControllerTest, SwitchingOnWithoutGameAreaChangesNothing) {
  game.locates = false;
  game.ready = false;
  const Point cursor = game.cursor;
  controller.ToggleAutoPlay();
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_EQ(game.cursor, cursor);
  for (int id : {TIMER_AUTOPLAY_STEP, TIMER_PLAY_TIME, TIMER_CLOCK, TIMER_FOREGROUND})
    EXPECT_FALSE(host.IsSet(id)) << id;
  EXPECT_TRUE(view.autoPlayChanges.empty());
}

TEST_F(ControllerTest, GameInBackgroundIsBroughtToFrontWhenSwitchingOn) {
  game.foreground = false;
  SwitchOn();
  EXPECT_EQ(game.Count("BringGameToFront"), 1);
}

struct PlayTimeCase {
  int32_t playTime;
  std::optional<uint32_t> period;
};

class PlayTimeLimitTest : public ControllerTest, public ::testing::WithParamInterface<PlayTimeCase> {};

TEST_P(PlayTimeLimitTest, ArmsTheLimitFromPlayTime) {
  settings.PlayTime = GetParam().playTime;
  SwitchOn();
  EXPECT_EQ(host.Period(TIMER_PLAY_TIME), GetParam().period);
}

INSTANTIATE_TEST_SUITE_P(Limits, PlayTimeLimitTest,
                         ::testing::Values(PlayTimeCase{0, 3600000u}, PlayTimeCase{1, 7200000u},
                                           PlayTimeCase{2, 14400000u}, PlayTimeCase{3, 28800000u},
                                           PlayTimeCase{4, 57600000u}, PlayTimeCase{5, 86400000u},
                                           PlayTimeCase{6, std::nullopt}, PlayTimeCase{7, std::nullopt}));

TEST_F(ControllerTest, PlayTimeNeverStopKillsARunningLimit) {
  host.SetTimer(TIMER_PLAY_TIME, 1234);
  settings.PlayTime = 6;
  SwitchOn();
  EXPECT_FALSE(host.IsSet(TIMER_PLAY_TIME));
}

TEST_F(ControllerTest, UnknownPlayTimeLeavesTheLimitTimerAlone) {
  host.SetTimer(TIMER_PLAY_TIME, 1234);
  settings.PlayTime = 9;
  SwitchOn();
  EXPECT_EQ(host.Period(TIMER_PLAY_TIME), 1234u);
  EXPECT_TRUE(settings.AlwaysPlayAgain);  // unchanged: no limit configured
}

TEST_F(ControllerTest, PlayTimeLimitStopsAtTheNextBettingPhaseAndSwitchingOnRestoresPlayAgain) {
  settings.PlayTime = 0;
  settings.AlwaysPlayAgain = false;
  SwitchOn();
  EXPECT_TRUE(settings.AlwaysPlayAgain);
  host.Advance(3600000 - 1);
  EXPECT_TRUE(settings.AlwaysPlayAgain);
  host.Advance(1);
  EXPECT_FALSE(settings.AlwaysPlayAgain);
  EXPECT_FALSE(host.IsSet(TIMER_PLAY_TIME));
  // The hand goes on until the betting phase comes back.
  host.Advance(5000);
  EXPECT_TRUE(controller.state().autoPlayOn);
  const size_t plays = game.Plays().size();
  game.signature = kBettingSignature;
  host.Advance(1204);
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_EQ(game.Plays().size(), plays);
  SwitchOn();
  EXPECT_TRUE(settings.AlwaysPlayAgain);
}

TEST_F(ControllerTest, WithoutPlayAgainAutoPlayStopsAtItsFirstStepInTheBettingPhase) {
  settings.AlwaysPlayAgain = false;
  game.signature = kBettingSignature;
  SwitchOn();
  host.Advance(500);
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_TRUE(game.Plays().empty());
  EXPECT_TRUE(engine.decided.empty());
}

TEST_F(ControllerTest, WithPlayAgainAutoPlayGoesOnThroughTheBettingPhase) {
  game.signature = kBettingSignature;
  SwitchOn();
  host.Advance(500 + 1204);
  EXPECT_TRUE(controller.state().autoPlayOn);
  EXPECT_EQ(game.Plays().size(), 2u);
}

TEST_F(ControllerTest, StepWaitsForTheWorkerWithoutBlockingAndPlaysItsAnswer) {
  engine.startsWorker = true;
  SwitchOn();
  host.Advance(500);
  EXPECT_FALSE(controller.stepIdle());
  EXPECT_EQ(host.Period(TIMER_STEP_WAIT), 20u);
  EXPECT_TRUE(game.Plays().empty());
  // The step timer keeps ticking but reads nothing while the step waits.
  const int reads = game.Count("ReadSignature");
  host.Advance(1204);
  EXPECT_EQ(game.Count("ReadSignature"), reads);
  EXPECT_EQ(FiringsOf(TIMER_AUTOPLAY_STEP).size(), 2u);

  engine.Finish(true);
  const uint64_t finished = Now();
  host.Advance(20);
  EXPECT_EQ(game.Plays(), (std::vector<std::string>{"PlayActions 19"}));
  EXPECT_TRUE(controller.stepIdle());
  EXPECT_FALSE(host.IsSet(TIMER_STEP_WAIT));
  // Played at the first poll after the worker ended; the next step counts from there.
  const uint64_t played = FiringsOf(TIMER_STEP_WAIT).back();
  EXPECT_LE(played - finished, 20u);
  EXPECT_EQ(Now() + *host.DueIn(TIMER_AUTOPLAY_STEP), played + 1204);
}

TEST_F(ControllerTest, WorkerWithoutClickPointPlaysNothingAndTheStepGoesOn) {
  engine.startsWorker = true;
  SwitchOn();
  host.Advance(500);
  engine.Finish(false);
  engine.startsWorker = false;
  engine.answer = {};
  host.Advance(20);
  EXPECT_TRUE(game.Plays().empty());
  EXPECT_TRUE(controller.stepIdle());
  EXPECT_EQ(host.DueIn(TIMER_AUTOPLAY_STEP), 1204u);
  EXPECT_EQ(game.Count("ReadSignature"), 2);  // the step and the wait's refresh
}

TEST_F(ControllerTest, LosingTheGameWindowSwitchesOffAtTheNextTick) {
  SwitchOn();
  host.Advance(500);
  game.hasWindow = false;
  host.Advance(1203);
  EXPECT_TRUE(controller.state().autoPlayOn);
  host.Advance(1);
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_FALSE(host.IsSet(TIMER_AUTOPLAY_STEP));
}

TEST_F(ControllerTest, SwitchOffNestedInAClickIsNotUndoneByTheStep) {
  // The click loop pumps messages; the player presses AutoPlay meanwhile.
  game.onPlay = [&](const ActionList&) { controller.ToggleAutoPlay(); };
  SwitchOn();
  host.Advance(500);
  EXPECT_FALSE(controller.state().autoPlayOn);
  EXPECT_FALSE(host.IsSet(TIMER_AUTOPLAY_STEP));
  EXPECT_TRUE(controller.stepIdle());
}

TEST_F(ControllerTest, TimersNestedInAClickFireDuringTheWait) {
  // A pumping wait inside the click lets the clock and foreground timers run.
  game.onPlay = [&](const ActionList&) { host.Advance(700); };
  SwitchOn();
  host.Advance(500);
  EXPECT_EQ(FiringsOf(TIMER_FOREGROUND), (std::vector<uint64_t>{500, 1000}));
  EXPECT_EQ(FiringsOf(TIMER_CLOCK), (std::vector<uint64_t>{1000}));
  EXPECT_EQ(host.DueIn(TIMER_AUTOPLAY_STEP), 1204u);  // counted from the end of the step
}

TEST_F(ControllerTest, PlayClockStaysBlankForTheFirstMinuteThenShowsTimeSinceSwitchOn) {
  controller.Start();
  clock.SetNow({2024, 5, 1, 10, 0, 0});
  SwitchOn();
  // Let the local time follow the tick, second by second.
  auto runSeconds = [&](int seconds) {
    for (int i = 0; i < seconds; ++i) {
      LocalDateTime t = clock.Now();
      ++t.second;
      if (t.second == 60) t.second = 0, ++t.minute;
      clock.SetNow(t);
      host.Advance(1000);
    }
  };
  runSeconds(59);
  EXPECT_EQ(FiringsOf(TIMER_CLOCK).size(), 59u);
  EXPECT_EQ(view.Pane(1), "");
  EXPECT_FALSE(controller.clockEnabled());
  runSeconds(1);
  EXPECT_TRUE(controller.clockEnabled());
  runSeconds(5);
  EXPECT_EQ(view.Pane(1), "00:01:05");
  controller.ToggleAutoPlay();
  runSeconds(3);
  EXPECT_EQ(view.Pane(1), "00:01:05");  // keeps its last text
  EXPECT_FALSE(host.IsSet(TIMER_CLOCK_ENABLE));
}

TEST_F(ControllerTest, MinimizeWithMinimizeToTrayHidesTheWindowOnce100MsLater) {
  settings.MinimizeToTray = true;
  controller.OnMinimizeCommand();
  host.Advance(99);
  EXPECT_EQ(view.trayHides, 0);
  host.Advance(1000);
  EXPECT_EQ(view.trayHides, 1);
  EXPECT_FALSE(host.IsSet(TIMER_TRAY_HIDE));
}

TEST_F(ControllerTest, MinimizeWithoutMinimizeToTrayKeepsTheWindow) {
  settings.MinimizeToTray = false;
  controller.OnMinimizeCommand();
  host.Advance(1000);
  EXPECT_EQ(view.trayHides, 0);
}

TEST_F(ControllerTest, StartArmsWatchAndClockEnable) {
  controller.Start();
  EXPECT_EQ(host.Period(TIMER_WATCH), 500u);
  EXPECT_EQ(host.Period(TIMER_CLOCK_ENABLE), 60000u);
  EXPECT_TRUE(controller.stepIdle());
  EXPECT_FALSE(controller.clockEnabled());
}

}  // namespace
}  // namespace karvelo::test
