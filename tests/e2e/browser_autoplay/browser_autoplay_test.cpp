// The assistant as a user runs it: the practice table in Chromium, the real
// karvelo beside it, its buttons pressed with real (XTest) clicks. What it
// played is proved by the table's own hand log, what it shows is read from
// the screen.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/control_ids.h"
#include "practice/cpp/game.h"
#include "practice/cpp/table.h"
#include "scene.h"
#include "support/hand_log.h"

namespace karvelo::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::WaitUntil;

constexpr size_t kHandsWanted = 30;

fs::path Artefacts() {
  fs::path dir = KARVELO_E2E_ARTEFACTS;
  fs::create_directories(dir);
  return dir;
}

class BrowserAutoPlay : public ::testing::Test {
 protected:
  void StartScene(const std::string& name, uint32_t seed, const std::string& ini, int zoomSteps = 0) {
    SceneOptions options;
    options.zoomSteps = zoomSteps;
    StartScene(name, seed, ini, options);
  }

  void StartScene(const std::string& name, uint32_t seed, const std::string& ini, SceneOptions options) {
    options.workDir = fs::temp_directory_path() / ("karvelo-e2e-" + std::to_string(getpid()) + "-" + name);
    options.karveloExe = KARVELO_EXE;
    options.ini = ini;
    options.seed = seed;
    scene_ = std::make_unique<Scene>(options);
    std::string error;
    ASSERT_TRUE(scene_->Start(error)) << error;
    const bool watching = WaitUntil([&] { return assistant().StatusText() == "Monitoring game..."; }, 60s);
    if (!watching) scene_->SaveScreenshot(Artefacts() / (name + "-not-watching.png"));
    ASSERT_TRUE(watching) << "status: \"" << assistant().StatusText() << "\"";
  }

  void TearDown() override {
    if (!scene_) return;
    const fs::path dir = scene_->workDir();
    scene_.reset();
    fs::remove_all(dir);
  }

  AssistantWindow& assistant() { return scene_->assistant(); }

  std::vector<LoggedHand> Hands() {
    const auto hands = scene_->Hands();
    EXPECT_TRUE(hands.has_value()) << "a hand record lacks a field";
    return hands.value_or(std::vector<LoggedHand>{});
  }

  // Waits until every hand the table finished is in the log.
  std::vector<LoggedHand> SettledHands() {
    std::vector<LoggedHand> hands;
    EXPECT_TRUE(scene_->WaitForLoggedHands(hands))
        << hands.size() << " hands logged, the title says " << scene_->TitleHands();
    return hands;
  }

  // Waits until the assistant reads the table at 100% again. Counts the moments
  // it said it was watching or playing while the page was not at 100%, from
  // `calmAfter` on (its status from before the page changed may still show).
  bool WaitForReadingAtNormalSize(std::chrono::steady_clock::time_point calmAfter, int& misreports) {
    return WaitUntil(
        [&] {
          const std::string status = assistant().StatusText();
          const bool reading = status == "Monitoring game..." || status == "Playing..." || status == "Thinking...";
          const bool normal = scene_->ShowsTableAtNormalSize();
          if (reading && !normal && std::chrono::steady_clock::now() > calmAfter) ++misreports;
          return reading && normal;
        },
        30s);
  }

  // Switches auto-play off and waits until the log holds every hand played.
  void StopAutoPlay(const std::string& screenshot, std::vector<LoggedHand>& hands) {
    assistant().ClickButton(ID_AUTOPLAY);
    ASSERT_TRUE(WaitUntil([&] { return !assistant().AutoPlayOn(); }, 5s)) << "AutoPlay did not switch off";
    std::this_thread::sleep_for(3s);  // the watch counts the last hand's end
    hands = SettledHands();
    scene_->SaveScreenshot(Artefacts() / screenshot);
  }

  // Every hand held as karvelo-advise holds it, at the bet, and the
  // statistics panes show what the hand log adds up to.
  void ExpectPlayedAsAdvisedAndCounted(const std::vector<LoggedHand>& hands, int bet) {
    const auto advised = AdvisedHolds(KARVELO_ADVISE_EXE, hands);
    ASSERT_TRUE(advised.has_value()) << "karvelo-advise did not answer";
    ASSERT_EQ(advised->size(), hands.size());
    for (size_t i = 0; i < hands.size(); ++i) {
      EXPECT_EQ(hands[i].held, (*advised)[i]) << "hand " << hands[i].hand << ": " << HandText(hands[i]);
      EXPECT_EQ(hands[i].bet, bet) << "hand " << hands[i].hand;
    }
    const PaneFigures expected = ExpectedPanes(hands);
    EXPECT_EQ(assistant().PaneNumber(2), expected.games);
    EXPECT_EQ(assistant().PaneNumber(3), expected.best);
    EXPECT_EQ(assistant().PaneNumber(4), expected.tokens);
  }

  // Auto-plays ten hands or more of a scene started with Bet Max, then checks them.
  void PlayTenHandsAtBetMax(const std::string& screenshot, std::chrono::seconds limit) {
    assistant().ClickButton(ID_AUTOPLAY);
    ASSERT_TRUE(WaitUntil([&] { return assistant().AutoPlayOn(); }, 5s)) << "AutoPlay did not switch on";
    ASSERT_TRUE(WaitUntil([&] { return Hands().size() >= 10; }, limit)) << Hands().size() << " hands played";
    std::vector<LoggedHand> hands;
    ASSERT_NO_FATAL_FAILURE(StopAutoPlay(screenshot, hands));
    ASSERT_GE(hands.size(), 10u);
    ExpectPlayedAsAdvisedAndCounted(hands, 5);
  }

  // The screen shows `table`'s frame where the page's canvas is.
  bool ShowsFrame(const practice::Table& table) {
    return test::FindFrame(scene_->desktop(), scene_->art(), table.Render()) == scene_->tableOrigin();
  }

  std::unique_ptr<Scene> scene_;
};

TEST_F(BrowserAutoPlay, PlaysWholeHandsByTheRuleStrategyAndCountsThem) {
  // Bet per line 3: the first hand raises the bet with BET ONE, every hand deals at 3.
  ASSERT_NO_FATAL_FAILURE(StartScene("autoplay", 20240611, SceneIni(1, false, 3, false)));
  assistant().ClickButton(ID_AUTOPLAY);
  ASSERT_TRUE(WaitUntil([&] { return assistant().AutoPlayOn(); }, 5s)) << "AutoPlay did not switch on";
  ASSERT_TRUE(WaitUntil([&] { return Hands().size() >= 3; }, 60s)) << "no hands played";
  scene_->SaveScreenshot(Artefacts() / "autoplay.png");
  ASSERT_TRUE(WaitUntil([&] { return Hands().size() >= kHandsWanted; }, 300s)) << Hands().size() << " hands played";
  std::vector<LoggedHand> hands;
  ASSERT_NO_FATAL_FAILURE(StopAutoPlay("autoplay-stopped.png", hands));

  ASSERT_GE(hands.size(), kHandsWanted);
  for (size_t i = 0; i < hands.size(); ++i) EXPECT_EQ(hands[i].hand, static_cast<int>(i) + 1);
  ExpectPlayedAsAdvisedAndCounted(hands, 3);
  EXPECT_TRUE(scene_->AssistantRunning());
}

TEST_F(BrowserAutoPlay, HintsPlaysOneStepStopsWhenHeldAndOutlivesTheBrowser) {
  constexpr uint32_t kSeed = 7;
  ASSERT_NO_FATAL_FAILURE(StartScene("hints", kSeed, SceneIni(1, true, 0, false)));
  practice::Table table(scene_->art(), "a", kSeed);

  // Play Hint in the betting phase: one step, BET MAX, which deals.
  assistant().ClickButton(ID_PLAY_HINT);
  table.game().BetMax();
  ASSERT_TRUE(WaitUntil([&] { return ShowsFrame(table); }, 10s)) << "the table is not dealt at bet 5";
  std::this_thread::sleep_for(2s);
  EXPECT_TRUE(ShowsFrame(table)) << "Play Hint went on after its step";
  EXPECT_FALSE(assistant().AutoPlayOn());

  LoggedHand dealt;
  for (size_t i = 0; i < 5; ++i) dealt.dealt[i] = practice::CardCode(table.game().state().cards[i]);
  const auto advised = AdvisedHolds(KARVELO_ADVISE_EXE, {dealt});
  ASSERT_TRUE(advised.has_value()) << "karvelo-advise did not answer";
  ASSERT_FALSE(advised->front().empty()) << "seed " << kSeed << " deals a hand that holds nothing: " << HandText(dealt);
  const int firstHold = advised->front().front();

  // Show Hint: the mark shows on the card to hold, until the next watch tick
  // repaints the panel; a press that falls just before a tick is repeated.
  std::optional<int> marked;
  for (int press = 0; press < 5 && !marked; ++press) {
    assistant().ClickButton(ID_SHOW_HINT);
    const auto end = std::chrono::steady_clock::now() + 1500ms;
    while (!marked && std::chrono::steady_clock::now() < end) {
      marked = assistant().HintMarkCard();
      if (!marked) std::this_thread::sleep_for(20ms);
    }
  }
  scene_->SaveScreenshot(Artefacts() / "show-hint.png");
  EXPECT_EQ(marked, firstHold) << "hand " << HandText(dealt);

  // Play Hint in the hold phase: exactly that card is held, nothing more.
  assistant().ClickButton(ID_PLAY_HINT);
  const Point anchor = table.Anchor();
  table.Click({anchor.x - 373 + 75 * firstHold, anchor.y + 38});
  EXPECT_TRUE(WaitUntil([&] { return ShowsFrame(table); }, 10s)) << "card " << firstHold << " is not held";
  std::this_thread::sleep_for(2s);
  EXPECT_TRUE(ShowsFrame(table)) << "Play Hint went on after its step";
  EXPECT_FALSE(assistant().AutoPlayOn());
  EXPECT_TRUE(Hands().empty());

  // Hold-to-stop: the primary button held still on the page, off the table.
  assistant().ClickButton(ID_AUTOPLAY);
  ASSERT_TRUE(WaitUntil([&] { return assistant().AutoPlayOn(); }, 5s)) << "AutoPlay did not switch on";
  ASSERT_TRUE(WaitUntil([&] { return Hands().size() >= 2; }, 60s)) << "auto-play plays no hands";
  const Point offTable{scene_->tableOrigin().x + 280, scene_->tableOrigin().y + 445};
  scene_->desktop().MoveMouse(offTable);
  scene_->desktop().Button(MouseButton::Left, true);
  const bool stopped = WaitUntil([&] { return !assistant().AutoPlayOn(); }, 15s);
  scene_->desktop().Button(MouseButton::Left, false);
  EXPECT_TRUE(stopped) << "holding the button did not stop auto-play";
  const size_t handsWhenStopped = SettledHands().size();
  std::this_thread::sleep_for(2s);
  EXPECT_EQ(Hands().size(), handsWhenStopped) << "hands were played after auto-play stopped";
  for (const LoggedHand& hand : Hands()) EXPECT_EQ(hand.bet, 5) << "hand " << hand.hand;

  // The browser closed during auto-play: the game is gone, auto-play goes off,
  // the assistant stays.
  assistant().ClickButton(ID_AUTOPLAY);
  ASSERT_TRUE(WaitUntil([&] { return assistant().AutoPlayOn(); }, 5s)) << "AutoPlay did not switch on again";
  ASSERT_TRUE(WaitUntil([&] { return Hands().size() > handsWhenStopped; }, 60s)) << "auto-play plays no hands";
  scene_->CloseBrowser();
  EXPECT_TRUE(WaitUntil([&] { return assistant().StatusText() == "Game Not Found"; }, 15s))
      << "status: \"" << assistant().StatusText() << "\"";
  EXPECT_TRUE(WaitUntil([&] { return !assistant().AutoPlayOn(); }, 5s)) << "auto-play stayed on";
  std::this_thread::sleep_for(2s);
  EXPECT_TRUE(scene_->AssistantRunning()) << "the assistant ended, wait status " << scene_->assistantProcess().waitStatus();
  scene_->SaveScreenshot(Artefacts() / "browser-closed.png");
}

// In a Wayland session (GNOME's mutter) the browser runs under XWayland, whose
// root window reads black: the table is read from the browser window's own
// pixels, and clicks reach it as on any X display. Runs only there
// (tests/support/with-xwayland).
TEST_F(BrowserAutoPlay, PlaysUnderXWayland) {
  if (!X11Desktop().CapturesFromWindows()) GTEST_SKIP() << "not an XWayland display";
  // A browser run as a native Wayland client would be out of X11's sight.
  EXPECT_EQ(X11Desktop().UnseenWindowsHint(), "may be in a native Wayland window: set DisplayServer:=2 in Trenmor.ini");
  ASSERT_NO_FATAL_FAILURE(StartScene("xwayland", 424242, SceneIni(1, true, 0, false)));
  PlayTenHandsAtBetMax("xwayland.png", 120s);
}

// A 4K screen: the table far inside a 3000 x 1900 browser window is found,
// read and played. Runs only on a screen that large
// (tests/support/with-xvfb --size 3840x2160).
TEST_F(BrowserAutoPlay, PlaysInAFourKBrowserWindow) {
  const Size screen = X11Desktop().ScreenSize();
  if (screen.width < 3840 || screen.height < 2160) GTEST_SKIP() << "the screen is smaller than 3840 x 2160";
  SceneOptions options;
  options.tablePosition = {0, 0};
  options.tableSize = {3000, 1900};
  options.canvasInPage = {2100, 1150};
  ASSERT_NO_FATAL_FAILURE(StartScene("4k", 31337, SceneIni(1, true, 0, false), options));
  PlayTenHandsAtBetMax("four-k.png", 180s);
}

// The page shown at another zoom, or loaded afresh, while the assistant plays:
// nothing is read or clicked until the zoom is reset, and no hand is counted
// that the table did not finish. Each change comes just after a deal, so the
// hand is in progress and the next step is a PlaySpeed interval away.
struct PageChange {
  const char* name;
  int zoomSteps;  // 0: reload (F5)
};

TEST_F(BrowserAutoPlay, ZoomAndReloadAreNeitherMisreadNorCounted) {
  // Started beside a page at 125%, with the assistant's own window in front:
  // the browser is brought forward for its zoom reset.
  ASSERT_NO_FATAL_FAILURE(StartScene("zoom", 99, SceneIni(3, true, 0, false), 2));
  int misreports = 0;
  // The assistant started after the zoom: any reading status is a misreport.
  ASSERT_TRUE(WaitForReadingAtNormalSize({}, misreports)) << "status: \"" << assistant().StatusText() << "\"";
  EXPECT_EQ(misreports, 0) << "at 125% at start-up";

  assistant().ClickButton(ID_AUTOPLAY);
  ASSERT_TRUE(WaitUntil([&] { return assistant().AutoPlayOn(); }, 5s)) << "AutoPlay did not switch on";
  for (const PageChange& change : {PageChange{"90%", -1}, PageChange{"110%", 1}, PageChange{"150%", 3},
                                   PageChange{"reload", 0}}) {
    SCOPED_TRACE(change.name);
    const size_t before = Hands().size();
    // Just after a deal: the DRAW caption appears.
    ASSERT_TRUE(WaitUntil([&] { return !scene_->ShowsDrawButton(); }, 20s));
    ASSERT_TRUE(WaitUntil([&] { return scene_->ShowsDrawButton(); }, 20s)) << "no hand dealt";
    const auto changed = std::chrono::steady_clock::now();
    if (change.zoomSteps != 0) {
      ASSERT_TRUE(scene_->ZoomBrowser(change.zoomSteps));
      ASSERT_TRUE(WaitUntil([&] { return !scene_->ShowsTableAtNormalSize(); }, 3s)) << "the page did not zoom";
    } else {
      ASSERT_TRUE(scene_->PressInBrowser({{XK_F5}}));
    }
    misreports = 0;
    EXPECT_TRUE(WaitForReadingAtNormalSize(changed + 1500ms, misreports))
        << "status: \"" << assistant().StatusText() << "\"";
    EXPECT_EQ(misreports, 0);
    EXPECT_TRUE(WaitUntil([&] { return Hands().size() > before; }, 60s)) << "no hand played after the change";
  }
  std::vector<LoggedHand> hands;
  ASSERT_NO_FATAL_FAILURE(StopAutoPlay("zoom-and-reload.png", hands));
  ExpectPlayedAsAdvisedAndCounted(hands, 5);
}

}  // namespace
}  // namespace karvelo::e2e
