// Auto-play on the practice table: the real play controller, decision step
// with its worker thread, game screen reader and input layer play whole hands
// on the in-memory desktop, driven by the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/control_ids.h"
#include "engine/engine_state.h"
#include "engine/hand_text.h"
#include "engine/hold_analyzer.h"
#include "engine/hold_chain.h"
#include "engine/pay_table.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "platform/fake/scripted_random.h"
#include "practice/cpp/art.h"
#include "practice/cpp/fake_page.h"
#include "practice/cpp/table.h"
#include "settings/settings.h"
#include "support/play_rig.h"

namespace karvelo {
namespace {

// The first fifty deals of the table's seed and what the hold rules keep of
// each, checked by hand against the hold rules.
struct ExpectedHand {
  const char* dealt;
  const char* held;  // in hand order, "" for none
};
constexpr ExpectedHand kExpectedHands[] = {
    {"Qh 5d 7c 2c 7h", "7c 7h"},
    {"Jh Tc Jd 9s 9d", "Jh Jd 9s 9d"},
    {"Js 8d 5s 7c 9s", "Js"},
    {"7c 5h 4c Qs Ts", "Qs"},
    {"9s 9d 4s 6c 7d", "9s 9d"},
    {"4h 5d 5s Td 9h", "5d 5s"},
    {"9d Ts 8c 7h 4s", "9d Ts 8c 7h"},
    {"5h 2h Ac 3d 7d", "Ac"},
    {"Kd 5c 2s 9d 3h", "Kd"},
    {"Th Jc 3c 3h Qs", "3c 3h"},
    {"3c 6d 4h 5s 6s", "6d 6s"},
    {"Js 2s 9c Kc 3h", "Js Kc"},
    {"Jd Kd Jh 9s 8c", "Jd Jh"},
    {"9c 2c Ts 3d 6s", ""},
    {"Th Qh 6c 5d Ad", "Qh Ad"},
    {"Ts 6d 4d 2c 6h", "6d 6h"},
    {"9h 3s 7s Th Ah", "Ah"},
    {"6h 8c Ad Jh 4h", "Ad Jh"},
    {"8h 3c 5h 6c 9c", ""},
    {"4h 7s Jc 5s 4d", "4h 4d"},
    {"Qh 2s 2c 3d 2h", "2s 2c 2h"},
    {"3h Kh 9s 9c Kc", "Kh 9s 9c Kc"},
    {"3s 3c Ks 3d Qd", "3s 3c 3d"},
    {"3d 4d Jc Th 7d", "Jc"},
    {"4h Kd 3s Ac Kc", "Kd Kc"},
    {"Ad 4c Jc Ah 6d", "Ad Ah"},
    {"Th 4d 2c 2h 7s", "2c 2h"},
    {"4h 9c Jh Js 8d", "Jh Js"},
    {"6h 3s 7d 4h Th", ""},
    {"5s Jh 7s 3c As", "Jh As"},
    {"8h Kh 5s Qh Qd", "Qh Qd"},
    {"9s As 4d Qh Ts", "As Qh"},
    {"7s Qc 2d Kc 7h", "7s 7h"},
    {"Qh Ks Jd Tc 9d", "Qh Ks Jd Tc 9d"},
    {"5h 5s 3d 9s Td", "5h 5s"},
    {"8h Kc 6c 5c 4s", "Kc"},
    {"6c 3c 4h 5h 4c", "4h 4c"},
    {"Qd Ks Qs 9h Jd", "Qd Qs"},
    {"2s 6h 8c Ac 8s", "8c 8s"},
    {"Ts 3h 9d 7h 7d", "7h 7d"},
    {"Jd 4c Th Ks 2h", "Jd Ks"},
    {"7h 4h 5c 5d Kd", "5c 5d"},
    {"4d Qd 8c Th Jh", "Qd Jh"},
    {"9h Qd 8c Qh 9d", "9h Qd Qh 9d"},
    {"Ac 2d Ks 5c 9h", "Ac Ks"},
    {"Kd 6c Ad 9c 5c", "Kd Ad"},
    {"6c 9d 4h 7h Th", ""},
    {"8c As 4d 6s 6d", "6s 6d"},
    {"2s Jc Ad Qc 4d", "Jc Ad Qc"},
    {"7c 8h Ac Qs Th", "Ac Qs"},
};
constexpr size_t kHands = std::size(kExpectedHands);
// Plenty for 50 hands at one step every 1204 ms.
constexpr uint64_t kVirtualLimitMs = 30 * 60 * 1000;

// A practice card (0..51, rank = card % 13 from the two, suit = card / 13 in
// the order clubs, spades, hearts, diamonds) as the engine's card.
card EngineCard(int practiceCard) { return card(practiceCard % 13 + 2, practiceCard / 13 + 1); }

std::string CardsText(const practice::Cards& cards, const std::vector<int>& positions) {
  std::string text;
  for (const int i : positions) text += (text.empty() ? "" : " ") + CardText(EngineCard(cards[i]));
  return text;
}

// The positions the rule strategy holds for a dealt hand.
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
    // A random generator that spreads clicks over the whole allowed square.
    random.SetValues({0, 3, 5, 1, 4, 2, 7, 6});
  }

  // Runs the timers in 20 ms slices; between two slices the hold worker may
  // finish (it runs on its own thread).
  template <class Done>
  void RunUntil(Done done) {
    while (!done() && rig.host.Now() < kVirtualLimitMs) {
      rig.host.Advance(20);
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
  test::PlayRig rig{desktop, clock, random};
};

TEST_F(AutoPlayPractice, PlaysFiftyWholeHandsWithTheRulesHoldsAndCountsThem) {
  rig.controller.ShowInitialStatistics();
  rig.controller.Start();
  RunUntil([&] { return rig.screen.IsReady(); });
  ASSERT_TRUE(rig.screen.IsReady()) << "status: " << rig.view.Pane(0);

  rig.controller.ToggleAutoPlay();
  ASSERT_TRUE(rig.controller.state().autoPlayOn);
  RunUntil([&] { return game().log().size() >= kHands || !rig.controller.state().autoPlayOn; });
  ASSERT_TRUE(rig.controller.state().autoPlayOn) << "auto-play stopped after " << game().log().size() << " hands";
  ASSERT_GE(game().log().size(), kHands) << "virtual time ran out";

  // Stop and let one watch step see the last betting phase.
  RunUntil([&] { return game().state().phase == practice::Phase::Betting; });
  rig.controller.ToggleAutoPlay();
  rig.host.Advance(1000);

  int bestWin = 0;
  for (size_t i = 0; i < game().log().size(); ++i) {
    const practice::HandRecord& hand = game().log()[i];
    SCOPED_TRACE("hand " + std::to_string(hand.hand));
    if (i < kHands) {
      EXPECT_EQ(CardsText(hand.dealt, {0, 1, 2, 3, 4}), kExpectedHands[i].dealt);
      EXPECT_EQ(CardsText(hand.dealt, hand.held), kExpectedHands[i].held);
    }
    EXPECT_EQ(hand.bet, 5);  // BetMax is on by default
    bestWin = std::max(bestWin, hand.win);
  }
  const size_t hands = game().log().size();
  EXPECT_EQ(rig.view.Pane(2), "Games: " + std::to_string(hands));
  // Each game's result is its token change plus the five it cost: its win.
  EXPECT_EQ(rig.view.Pane(3), "Best: " + std::to_string(bestWin));
  EXPECT_EQ(rig.view.Pane(4), "Tokens: " + std::to_string(game().state().tokens - practice::kStartTokens));
  EXPECT_EQ(rig.view.Pane(0), "Monitoring game...");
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
  rig.controller.Start();
  RunUntil([&] { return rig.screen.IsReady(); });
  rig.controller.ToggleAutoPlay();
  constexpr size_t kExpertHands = 15;
  RunUntil([&] { return game().log().size() >= kExpertHands || !rig.controller.state().autoPlayOn; });
  ASSERT_GE(game().log().size(), kExpertHands) << "status: " << rig.view.Pane(0);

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
