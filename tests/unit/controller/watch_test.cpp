#include "controller_fixture.h"

namespace karvelo::test {
namespace {

struct WatchCase {
  const char* name;
  bool hasWindow, ready, locates, zoomResetPending, busy, autoPlay;
  std::string pane0;
  bool reads;          // the watch read a signature
  bool baselineReset;  // the statistics will re-read the token baseline
};

class WatchTest : public ControllerTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(WatchTest, ShowsWhatItSeesInPaneZero) {
  const WatchCase& c = GetParam();
  if (c.autoPlay) {
    SwitchOn();
    host.Advance(250);  // the watch's first tick falls between two steps
  }
  game.hasWindow = c.hasWindow;
  game.ready = c.ready;
  game.locates = c.locates;
  game.zoomResetPending = c.zoomResetPending;
  engine.busy = c.busy;
  controller.Start();
  host.Advance(499);
  EXPECT_EQ(view.Pane(0), "");
  game.log.clear();
  host.Advance(1);
  EXPECT_EQ(view.Pane(0), c.pane0);
  EXPECT_EQ(game.Count("ReadSignature"), c.reads ? 1 : 0);
  EXPECT_EQ(controller.state().tokenBaselineReset, c.baselineReset);
  EXPECT_EQ(host.DueIn(TIMER_WATCH), 500u);
}

INSTANTIATE_TEST_SUITE_P(
    States, WatchTest,
    ::testing::Values(
        WatchCase{"noWindow", false, false, false, false, false, false, "Game Not Found", false, true},
        WatchCase{"searching", true, false, false, false, false, false, "Searching for game area", false, false},
        WatchCase{"searchingDuringZoomReset", true, false, false, true, false, false, "searching for game area",
                  false, false},
        WatchCase{"locatedNow", true, false, true, false, false, false, "Monitoring game...", true, false},
        WatchCase{"ready", true, true, true, false, false, false, "Monitoring game...", true, false},
        WatchCase{"lostByTheReading", true, true, false, false, false, false, "Searching for game area", true, false},
        WatchCase{"lostByTheReadingDuringZoomReset", true, true, false, true, false, false, "searching for game area",
                  true, false},
        WatchCase{"thinking", true, true, true, false, true, false, "Thinking...", true, false},
        WatchCase{"playing", true, true, true, false, false, true, "Playing...", false, false},
        WatchCase{"playingWhileWorkerRuns", true, true, true, false, true, true, "Thinking...", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, WatchWithAlwaysHintShowsTheAdvice) {
  settings.AlwaysHint = true;
  controller.Start();
  host.Advance(500);
  EXPECT_EQ(view.display, (std::vector<std::string>{"SetSignature " + kHandSignature, "ShowActions 19"}));
}

TEST_F(ControllerTest, WatchWithAlwaysHintShowsNoMarkWhileTheWorkerComputes) {
  settings.AlwaysHint = true;
  engine.startsWorker = true;
  controller.Start();
  host.Advance(500);
  EXPECT_EQ(view.display, (std::vector<std::string>{"SetSignature " + kHandSignature, "ShowActions"}));
}

TEST_F(ControllerTest, WatchWithoutAlwaysHintOnlyRefreshesThePanel) {
  settings.AlwaysHint = false;
  controller.Start();
  host.Advance(1000);
  EXPECT_EQ(view.display,
            (std::vector<std::string>{"SetSignature " + kHandSignature, "SetSignature " + kHandSignature}));
  EXPECT_TRUE(engine.decided.empty());
}

TEST_F(ControllerTest, WatchPausesWhileTheReportDialogIsOpen) {
  controller.Start();
  host.Advance(500);
  game.log.clear();
  view.panes.clear();
  view.reportDialogOpen = true;
  game.hasWindow = game.ready = game.locates = false;
  host.Advance(5000);
  EXPECT_TRUE(game.log.empty());
  EXPECT_TRUE(view.panes.empty());
  EXPECT_EQ(FiringsOf(TIMER_WATCH).size(), 11u);
  view.reportDialogOpen = false;
  host.Advance(500);
  EXPECT_EQ(view.Pane(0), "Game Not Found");
}

TEST_F(ControllerTest, WatchSaysWhyTheScreenCannotBeRead) {
  game.hasWindow = game.ready = game.locates = false;
  game.unavailableReason = "Wayland session without an X11 display: the screen cannot be read";
  controller.Start();
  host.Advance(500);
  EXPECT_EQ(view.Pane(0), game.unavailableReason);
}

TEST_F(ControllerTest, WatchSaysWhereAnUnseenGameMayBe) {
  game.hasWindow = game.ready = game.locates = false;
  game.unseenWindowsHint = "may be in a native Wayland window";
  controller.Start();
  host.Advance(500);
  EXPECT_EQ(view.Pane(0), "Game Not Found: may be in a native Wayland window");
  EXPECT_TRUE(controller.state().tokenBaselineReset);
}

TEST_F(ControllerTest, WatchCountsGamesWhileAutoPlayIsOff) {
  game.tokens = 100;
  controller.Start();
  host.Advance(500);  // a hand in front
  game.signature = kBettingSignature;
  game.tokens = 120;
  host.Advance(500);
  EXPECT_EQ(view.Pane(2), "Games: 1");
  EXPECT_EQ(view.Pane(4), "Tokens: 20");
}

TEST_F(ControllerTest, GameNotFoundMakesTheNextUpdateReadTheBaselineAgain) {
  game.tokens = 100;
  controller.Start();
  host.Advance(500);
  game.hasWindow = game.ready = game.locates = false;
  host.Advance(500);
  game.hasWindow = game.ready = true;
  game.tokens = 300;  // tokens bought meanwhile
  host.Advance(500);
  EXPECT_FALSE(controller.state().tokenBaselineReset);
  EXPECT_EQ(controller.statistics().record().lastTokens, 300);
}

}  // namespace
}  // namespace karvelo::test
