// Auto-play on the practice table: the real play controller, decision step
// with its worker thread, game screen reader and input layer play whole hands
// on the in-memory desktop, driven by the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/control_ids.h"
#include "app/engine_decisions.h"
#include "app/game_screen_reader.h"
#include "app/play_controller.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/hold_analyzer.h"
#include "engine/hold_chain.h"
#include "engine/pay_table.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "platform/fake/scripted_random.h"
#include "platform/fake/virtual_timer_host.h"
#include "practice/cpp/art.h"
#include "practice/cpp/fake_page.h"
#include "practice/cpp/table.h"
#include "screen/game_screen.h"
#include "screen/input_automation.h"
#include "settings/settings.h"
#include "unit/controller/controller_fakes.h"

namespace karvelo {
namespace {

constexpr size_t kHands = 50;
// Plenty for 50 hands at one step every 1204 ms.
constexpr uint64_t kVirtualLimitMs = 30 * 60 * 1000;

// A practice card (0..51, rank = card % 13 from the two, suit = card / 13 in
// the order clubs, spades, hearts, diamonds) as the engine's card.
card EngineCard(int practiceCard) { return card(practiceCard % 13 + 2, practiceCard / 13 + 1); }

// The positions the rule strategy holds for a dealt hand (what karvelo-advise says).
std::vector<int> AdvisedHolds(const practice::Cards& dealt) {
  Hand hand;
  for (int c : dealt) hand.push_back(EngineCard(c));
  std::vector<int> holds = RunHoldChain(hand).clicks;
  std::sort(holds.begin(), holds.end());
  return holds;
}

// The positions of the best hold for a dealt hand at a bet, by exact analysis.
std::vector<int> OptimalHolds(const practice::Cards& dealt, int bet) {
  Hand hand;
  for (int c : dealt) hand.push_back(EngineCard(c));
  const HoldMask best = AnalyzeHolds(hand, NineSixJacksOrBetter(bet)).value().best;
  std::vector<int> holds;
  for (int i = 0; i < 5; ++i) {
    if (best & (1u << i)) holds.push_back(i);
  }
  return holds;
}

class AutoPlayPractice : public ::testing::Test {
 protected:
  explicit AutoPlayPractice(uint32_t seed = 20240501) : table(art.value(), "b", seed) {
    host.SetHandler([this](int id) { controller.OnTimer(id); });
    // A random generator that spreads clicks over the whole allowed square.
    random.SetValues({0, 3, 5, 1, 4, 2, 7, 6});
  }

  // Runs the timers in 20 ms slices; between two slices the hold worker may
  // finish (it runs on its own thread).
  template <class Done>
  void RunUntil(Done done) {
    while (!done() && host.Now() < kVirtualLimitMs) {
      host.Advance(20);
      while (engineBusy.load(std::memory_order_acquire)) std::this_thread::yield();
    }
  }

  const practice::Game& game() const { return table.game(); }

  std::optional<practice::Art> art = practice::LoadArt();
  FakeDesktop desktop;
  practice::Table table;
  practice::FakeTablePage page{desktop, table, {100, 50, 900, 650}, {21, 34}};

  ManualClock clock{0xFFFF0000u};
  ScriptedRandom random;
  // The reader's click loop reads the process-wide record.
  Settings& config = settings;
  const Settings savedSettings = settings;
  ~AutoPlayPractice() override { settings = savedSettings; }
  Engine engine{clock, random, config};
  EngineDecisions decisions{engine};
  GameScreen screen{desktop, clock};
  InputAutomation input{desktop, clock, random};
  GameScreenReader reader{screen, input, desktop};
  VirtualTimerHost host{clock};
  test::FakeView view;
  PlayController controller{host, clock, reader, decisions, view, config};
};

TEST_F(AutoPlayPractice, PlaysFiftyWholeHandsWithTheAdvisedHoldsAndCountsThem) {
  controller.ShowInitialStatistics();
  controller.Start();
  RunUntil([&] { return screen.IsReady(); });
  ASSERT_TRUE(screen.IsReady()) << "status: " << view.Pane(0);

  controller.ToggleAutoPlay();
  ASSERT_TRUE(controller.state().autoPlayOn);
  RunUntil([&] { return game().log().size() >= kHands || !controller.state().autoPlayOn; });
  ASSERT_TRUE(controller.state().autoPlayOn) << "auto-play stopped after " << game().log().size() << " hands";
  ASSERT_GE(game().log().size(), kHands) << "virtual time ran out";

  // Stop and let one watch step see the last betting phase.
  RunUntil([&] { return game().state().phase == practice::Phase::Betting; });
  controller.ToggleAutoPlay();
  host.Advance(1000);

  int bestWin = 0;
  for (const practice::HandRecord& hand : game().log()) {
    SCOPED_TRACE("hand " + std::to_string(hand.hand));
    EXPECT_EQ(hand.held, AdvisedHolds(hand.dealt));
    EXPECT_EQ(hand.bet, 5);  // BetMax is on by default
    bestWin = std::max(bestWin, hand.win);
  }
  const size_t hands = game().log().size();
  EXPECT_EQ(view.Pane(2), "Games: " + std::to_string(hands));
  // Each game's result is its token change plus the five it cost: its win.
  EXPECT_EQ(view.Pane(3), "Best: " + std::to_string(bestWin));
  EXPECT_EQ(view.Pane(4), "Tokens: " + std::to_string(game().state().tokens - practice::kStartTokens));
  EXPECT_EQ(view.Pane(0), "Monitoring game...");
}

// Deals of this seed include hands where the rules hold otherwise than the
// analysis, so the test tells the two modes apart.
class ExpertAutoPlayPractice : public AutoPlayPractice {
 protected:
  ExpertAutoPlayPractice() : AutoPlayPractice(21) {}
};

TEST_F(ExpertAutoPlayPractice, PlaysTheAnalyzersBestHoldsAtTheChosenBet) {
  config.Strategy = kExpertStrategy;
  config.BetMax = false;
  config.EditValue = 3;  // three coins: the royal pays 250 per coin, which changes some best holds
  controller.Start();
  RunUntil([&] { return screen.IsReady(); });
  controller.ToggleAutoPlay();
  constexpr size_t kExpertHands = 15;
  RunUntil([&] { return game().log().size() >= kExpertHands || !controller.state().autoPlayOn; });
  ASSERT_GE(game().log().size(), kExpertHands) << "status: " << view.Pane(0);

  size_t unlikeTheRules = 0;
  for (const practice::HandRecord& hand : game().log()) {
    SCOPED_TRACE("hand " + std::to_string(hand.hand));
    EXPECT_EQ(hand.bet, 3);
    EXPECT_EQ(hand.held, OptimalHolds(hand.dealt, 3));
    if (hand.held != AdvisedHolds(hand.dealt)) ++unlikeTheRules;
  }
  EXPECT_GT(unlikeTheRules, 0u);
}

}  // namespace
}  // namespace karvelo
