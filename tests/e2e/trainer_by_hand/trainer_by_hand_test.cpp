// The trainer as a player meets it: the practice table on 8/5 in Chromium,
// the real karvelo beside it with auto-play off and 8/5 chosen in its INI,
// and every hand played by hand with real (XTest) clicks on the page, some
// held wrong on purpose. What each hold is worth is counted here by playing
// out every draw with a pay evaluator written apart from the product's; the
// table's own hand log proves what was played, and karvelo's session log and
// the counts its display panel shows must agree with both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include "practice/cpp/game.h"
#include "practice/cpp/table.h"
#include "scene.h"
#include "session_log_file.h"
#include "support/scoped_environment.h"
#include "unit/analysis/brute_force_draws.h"

namespace karvelo::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::WaitUntil;

constexpr uint32_t kSeed = 1717;
constexpr int kHands = 10;
constexpr int kCoins = 5;  // every hand is dealt with BET MAX
constexpr const char* kPagePay = "8-5";
constexpr const char* kIniPayTable = "3";  // the fourth in the Options dialog's list: 8/5 Jacks or Better
constexpr test::PlainPays kEightFive{800, 50, 25, 8, 5, 4, 3, 2, 1};
constexpr double kSameWorth = 1e-9;

// Page points relative to the table's anchor.
constexpr Point kBetMax{-203, 198};
constexpr Point kDealDraw{-52, 197};
Point CardPoint(int i) { return {-373 + 75 * i, 38}; }

fs::path Artefacts() {
  fs::path dir = KARVELO_E2E_ARTEFACTS;
  fs::create_directories(dir);
  return dir;
}

std::string CoinsText(double coins) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", coins);
  return text;
}

// Cards as the table's hand log writes them ("AS", "TD").
std::array<std::string, 5> CardCodes(const practice::Cards& cards) {
  std::array<std::string, 5> codes;
  for (int i = 0; i < 5; ++i) codes[i] = practice::CardCode(cards[i]);
  return codes;
}

// The cards picked by a mask (bit i: position i) in hand order, as the session
// log writes them: "As Td".
std::string CardsText(const std::array<std::string, 5>& codes, unsigned mask) {
  std::string text;
  for (int i = 0; i < 5; ++i) {
    if (!(mask >> i & 1)) continue;
    std::string card = codes[i];
    if (card.size() == 2) card[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(card[1])));
    text += (text.empty() ? "" : " ") + card;
  }
  return text;
}

// What every hold of a deal is worth: coins back for the whole bet, counted
// by playing out every draw (mask bit i: position i kept).
std::array<double, 32> HoldWorths(const practice::Cards& dealt) {
  Hand hand;
  for (const int c : dealt) hand.emplace_back(c % 13 + 2, c / 13 + 1);
  std::array<double, 32> worth{};
  for (unsigned mask = 0; mask < 32; ++mask) {
    Hand kept;
    for (int i = 0; i < 5; ++i) {
      if (mask >> i & 1) kept.push_back(hand[i]);
    }
    worth[mask] = kCoins * test::BruteForceReturn(hand, kept, kCoins, kEightFive);
  }
  return worth;
}

// How the test holds a hand: right, or one of two usual mistakes.
enum class Choice { Best, Nothing, NearMiss };

// A hand the test will play: the deal, the hold it makes and what it is worth.
struct PlannedHand {
  practice::Cards dealt{};
  std::array<double, 32> worths{};  // HoldWorths(dealt)
  unsigned hold = 0;
  double worth = 0;      // of the hold made
  double bestWorth = 0;  // of the best hold
  bool mistake() const { return worth < bestWorth - kSameWorth; }
  double cost() const { return bestWorth - worth; }
};

// The hold a player making `choice` keeps. A near miss is the best of the
// holds worth clearly less than the best one (a twentieth of a coin or more).
unsigned ChooseHold(const std::array<double, 32>& worth, Choice choice) {
  unsigned best = 0;
  for (unsigned mask = 1; mask < 32; ++mask) {
    if (worth[mask] > worth[best] + kSameWorth) best = mask;
  }
  if (choice == Choice::Best) return best;
  if (choice == Choice::Nothing) return 0;
  std::optional<unsigned> miss;
  for (unsigned mask = 0; mask < 32; ++mask) {
    if (worth[mask] < worth[best] - 0.05 && (!miss || worth[mask] > worth[*miss])) miss = mask;
  }
  return *miss;
}

// The hands the table deals for the seed, and how the test holds them: every
// third hand right, the others with nothing held or a near miss.
std::vector<PlannedHand> PlanHands() {
  practice::Game game(kSeed, practice::PayTableOf(kPagePay));
  std::vector<PlannedHand> plan;
  for (int n = 0; n < kHands; ++n) {
    game.BetMax();
    PlannedHand hand;
    hand.dealt = game.state().cards;
    hand.worths = HoldWorths(hand.dealt);
    hand.hold = ChooseHold(hand.worths, std::array{Choice::Best, Choice::Nothing, Choice::NearMiss}[n % 3]);
    hand.worth = hand.worths[hand.hold];
    hand.bestWorth = hand.worths[ChooseHold(hand.worths, Choice::Best)];
    plan.push_back(hand);
    for (int i = 0; i < 5; ++i) {
      if (hand.hold >> i & 1) game.ToggleHold(i);
    }
    game.DealOrDraw();
  }
  return plan;
}

// The trainer's running count after `hands` hands of the plan, as the panel words it.
std::string CountLine(const std::vector<PlannedHand>& plan, size_t hands) {
  int mistakes = 0;
  double cost = 0;
  for (size_t n = 0; n < hands; ++n) mistakes += plan[n].mistake(), cost += plan[n].cost();
  return "Hands " + std::to_string(hands) + ", mistakes " + std::to_string(mistakes) + ", cost " + CoinsText(cost);
}

// The return of the holds made against the best, as the panel words it.
std::string ReturnLine(const std::vector<PlannedHand>& plan) {
  double played = 0, best = 0;
  for (const PlannedHand& hand : plan) played += hand.worth, best += hand.bestWorth;
  const double bet = static_cast<double>(kCoins * plan.size());
  char text[64];
  std::snprintf(text, sizeof text, "Return %.1f%% (best %.1f%%)", 100 * played / bet, 100 * best / bet);
  return text;
}

class TrainerByHand : public ::testing::Test {
 protected:
  void SetUp() override {
    plan_ = PlanHands();
    int mistakes = 0;
    for (const PlannedHand& hand : plan_) mistakes += hand.mistake();
    ASSERT_GE(mistakes, 4) << "seed " << kSeed << " gives too few deliberate mistakes";
    SceneOptions options;
    options.workDir = fs::temp_directory_path() / ("karvelo-e2e-" + std::to_string(getpid()) + "-trainer");
    options.karveloExe = KARVELO_EXE;
    // Auto-play off (the player clicks); the pay table chosen in the AUTO-PLAY section.
    options.ini = SceneIni(1, false, 0, false);
    options.ini.insert(options.ini.find("[AUTO-PLAY]\n") + 12, std::string("PayTable:=") + kIniPayTable + "\n");
    options.seed = kSeed;
    options.pay = kPagePay;
    dataHome_.emplace("XDG_DATA_HOME", (options.workDir / "data").string());
    sessionLog_ = options.workDir / "data" / "karvelo" / "hands.csv";
    scene_ = std::make_unique<Scene>(options);
    std::string error;
    ASSERT_TRUE(scene_->Start(error)) << error;
    mirror_.emplace(scene_->art(), "a", kSeed, practice::PayTableOf(kPagePay));
    ASSERT_TRUE(WaitUntil([&] { return scene_->assistant().StatusText() == "Monitoring game..."; }, 60s))
        << "status: \"" << scene_->assistant().StatusText() << "\"";
  }

  void TearDown() override {
    if (!scene_) return;
    const fs::path dir = scene_->workDir();
    scene_.reset();
    if (!HasFailure()) fs::remove_all(dir);
  }

  // A left click at a canvas point of the page, and the same click on the
  // in-process table that mirrors it.
  void ClickTable(Point offset) {
    const Point anchor = mirror_->Anchor();
    const Point canvas{anchor.x + offset.x, anchor.y + offset.y};
    const Point origin = scene_->tableOrigin();
    scene_->desktop().MoveMouse({origin.x + canvas.x, origin.y + canvas.y});
    scene_->desktop().Button(MouseButton::Left, true);
    scene_->desktop().Button(MouseButton::Left, false);
    mirror_->Click(canvas);
  }

  // The page shows what the mirror shows, where it was.
  bool ShowsMirror() {
    return test::FindFrame(scene_->desktop(), scene_->art(), mirror_->Render()) == scene_->tableOrigin();
  }

  // Karvelo's display panel shows the card area of `frame` rather than of `other`.
  bool PanelShows(const Bitmap& frame, const Bitmap& other) {
    const Point anchor = mirror_->Anchor();
    const auto near = scene_->assistant().CardPictureDistance(frame, anchor);
    const auto far = scene_->assistant().CardPictureDistance(other, anchor);
    return near && far && *near < *far;
  }

  // Plays hand `n` of the plan as a player does: BET MAX, a look at Karvelo's
  // panel until it shows the deal, the cards to hold (each once the page shows
  // the one before), DRAW.
  void PlayHand(size_t n) {
    const PlannedHand& hand = plan_[n];
    const Bitmap before = mirror_->Render();
    ClickTable(kBetMax);
    ASSERT_TRUE(WaitUntil([&] { return ShowsMirror(); }, 10s)) << "hand " << n << " not dealt";
    ASSERT_EQ(mirror_->game().state().cards, hand.dealt) << "the page deals otherwise than planned";
    const Bitmap dealt = mirror_->Render();
    ASSERT_TRUE(WaitUntil([&] { return PanelShows(dealt, before); }, 10s)) << "Karvelo's panel does not show hand " << n;
    for (int i = 0; i < 5; ++i) {
      if (!(hand.hold >> i & 1)) continue;
      ClickTable(CardPoint(i));
      ASSERT_TRUE(WaitUntil([&] { return ShowsMirror(); }, 10s)) << "hand " << n << ": card " << i << " not held";
    }
    ClickTable(kDealDraw);
    const auto drawn = std::chrono::steady_clock::now();
    // The verdict: karvelo logs the hand, and the panel counts it.
    std::vector<std::string> statuses;
    const bool logged = WaitUntil(
        [&] {
          if (ReadSessionLog(sessionLog_).size() > n) return true;
          const std::string status = scene_->assistant().StatusText();
          if (status != "Monitoring game..." && (statuses.empty() || statuses.back() != status)) {
            statuses.push_back(status);
          }
          return false;
        },
        15s);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - drawn);
    std::cout << "hand " << n + 1 << ": " << CardsText(CardCodes(hand.dealt), 31) << ", held \""
              << CardsText(CardCodes(hand.dealt), hand.hold)
              << "\", cost " << CoinsText(hand.cost()) << "; in the session log at the look " << millis.count() << " ms after DRAW";
    for (const std::string& status : statuses) std::cout << ", status \"" << status << "\" meanwhile";
    std::cout << std::endl;
    if (!logged) scene_->SaveScreenshot(Artefacts() / "trainer-by-hand-not-logged.png");
    ASSERT_TRUE(logged) << "hand " << n << " is not in the session log";
    ASSERT_TRUE(ShowsMirror()) << "hand " << n << " drew otherwise than planned";
    ExpectNoteLine(1, CountLine(plan_, n + 1), n);
    // A mistake's line names the best hold (as the session log names it: an
    // equally good hold may be named) and what the hold made cost.
    if (hand.mistake()) {
      const std::string best = ReadSessionLog(sessionLog_).at(n).at("best hold");
      ExpectNoteLine(2,
                     (best.empty() ? "Best: draw five" : "Best: hold " + best) + ", you gave up " +
                         CoinsText(hand.cost()) + " coins",
                     n);
    }
  }

  // The panel's note shows `text` on its line `fromBottom` lines above the
  // last, once Karvelo has painted it.
  void ExpectNoteLine(int fromBottom, const std::string& text, size_t n) {
    if (WaitUntil([&] { return scene_->assistant().NoteLineShows(fromBottom, text); }, 5s)) return;
    scene_->SaveScreenshot(Artefacts() / ("trainer-by-hand-note-" + std::to_string(n + 1) + ".png"));
    ADD_FAILURE() << "hand " << n + 1 << ": the panel does not show \"" << text << "\"";
  }

  std::vector<PlannedHand> plan_;
  std::optional<test::ScopedEnvironment> dataHome_;
  fs::path sessionLog_;
  std::unique_ptr<Scene> scene_;
  std::optional<practice::Table> mirror_;
};

TEST_F(TrainerByHand, CountsTheMistakesAndTheirCostAsTheTableLoggedTheHands) {
  scene_->desktop().SetForeground(scene_->tableWindow());
  for (size_t n = 0; n < plan_.size(); ++n) ASSERT_NO_FATAL_FAILURE(PlayHand(n));
  scene_->SaveScreenshot(Artefacts() / "trainer-by-hand.png");

  // The return line below the count.
  ExpectNoteLine(0, ReturnLine(plan_), plan_.size() - 1);

  // The table's log: the hands as planned, every click landed.
  std::vector<LoggedHand> table;
  ASSERT_TRUE(scene_->WaitForLoggedHands(table));
  ASSERT_EQ(table.size(), plan_.size());
  const auto& mirrored = mirror_->game().log();
  ASSERT_EQ(mirrored.size(), plan_.size());
  // Karvelo's session log: each hand as the table logged it, judged as counted here.
  const std::vector<SessionLogRow> rows = ReadSessionLog(sessionLog_);
  ASSERT_EQ(rows.size(), plan_.size());
  for (size_t n = 0; n < plan_.size(); ++n) {
    SCOPED_TRACE("hand " + std::to_string(n + 1));
    const PlannedHand& hand = plan_[n];
    const LoggedHand& logged = table[n];
    unsigned held = 0;
    for (const int i : logged.held) held |= 1u << i;
    EXPECT_EQ(held, hand.hold);
    EXPECT_EQ(logged.dealt, CardCodes(hand.dealt));
    EXPECT_EQ(logged.final, CardCodes(mirrored[n].final));
    EXPECT_EQ(logged.win, mirrored[n].win);
    EXPECT_EQ(logged.tokens, mirrored[n].tokens);
    EXPECT_EQ(logged.bet, kCoins);

    const SessionLogRow& row = rows[n];
    EXPECT_EQ(row.at("dealt"), CardsText(logged.dealt, 31));
    EXPECT_EQ(row.at("held"), CardsText(logged.dealt, held));
    EXPECT_EQ(row.at("drawn"), CardsText(logged.final, ~held & 31));
    EXPECT_EQ(row.at("bet"), std::to_string(logged.bet));
    EXPECT_EQ(row.at("win"), std::to_string(logged.win));
    EXPECT_EQ(row.at("tokens"), std::to_string(logged.tokens));
    EXPECT_EQ(row.at("played by"), "player");
    // Four decimals in the log.
    EXPECT_NEAR(std::stod(row.at("held ev")), hand.worth, 6e-5);
    EXPECT_NEAR(std::stod(row.at("best ev")), hand.bestWorth, 6e-5);
    // The best hold named is one worth the best (an equal hold may be named).
    unsigned best = 0;
    for (unsigned mask = 0; mask < 32; ++mask) {
      if (CardsText(logged.dealt, mask) == row.at("best hold")) best = mask;
    }
    EXPECT_NEAR(hand.worths[best], hand.bestWorth, kSameWorth) << "best hold \"" << row.at("best hold") << "\"";
  }
}

}  // namespace
}  // namespace karvelo::e2e
