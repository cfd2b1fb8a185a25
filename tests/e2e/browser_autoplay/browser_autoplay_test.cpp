// The assistant as a user runs it: the practice table in Chromium, the real
// karvelo beside it, its buttons pressed with real (XTest) clicks. What it
// played is proved by the table's own hand log, what it shows is read from
// the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/control_ids.h"
#include "hand_log.h"
#include "practice/cpp/game.h"
#include "practice/cpp/table.h"
#include "scene.h"

namespace karvelo::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::WaitUntil;

constexpr int kStartTokens = practice::kStartTokens;
constexpr size_t kHandsWanted = 30;

fs::path Artefacts() {
  fs::path dir = KARVELO_E2E_ARTEFACTS;
  fs::create_directories(dir);
  return dir;
}

class BrowserAutoPlay : public ::testing::Test {
 protected:
  void StartScene(const std::string& name, uint32_t seed, const std::string& ini) {
    SceneOptions options;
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
  assistant().ClickButton(ID_AUTOPLAY);
  ASSERT_TRUE(WaitUntil([&] { return !assistant().AutoPlayOn(); }, 5s)) << "AutoPlay did not switch off";
  std::this_thread::sleep_for(2s);  // the watch counts the last hand's end
  const std::vector<LoggedHand> hands = SettledHands();
  scene_->SaveScreenshot(Artefacts() / "autoplay-stopped.png");

  ASSERT_GE(hands.size(), kHandsWanted);
  const auto advised = AdvisedHolds(KARVELO_ADVISE_EXE, hands);
  ASSERT_TRUE(advised.has_value()) << "karvelo-advise did not answer";
  for (size_t i = 0; i < hands.size(); ++i) {
    EXPECT_EQ(hands[i].hand, static_cast<int>(i) + 1);
    EXPECT_EQ(hands[i].held, (*advised)[i]) << "hand " << hands[i].hand << ": " << HandText(hands[i]);
    EXPECT_EQ(hands[i].bet, 3) << "hand " << hands[i].hand;
  }

  const PaneFigures expected = ExpectedPanes(hands, kStartTokens);
  EXPECT_EQ(assistant().PaneNumber(2), expected.games);
  EXPECT_EQ(assistant().PaneNumber(3), expected.best);
  EXPECT_EQ(assistant().PaneNumber(4), expected.tokens);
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

}  // namespace
}  // namespace karvelo::e2e
