// The trainer on the practice table: the player's clicks (synthesized on the
// in-memory desktop, some holds deliberately wrong, some drawn before the
// watch saw the HELD marks) are read from the screen by the real game reader
// and play controller with auto-play off; the trainer's counts and cost and
// the session log match the table's own hand log, on 9/6 and on 8/5.
#include <gtest/gtest.h>

#include "app/controller_periods.h"
#include "app/session_log.h"
#include "app/session_recorder.h"
#include "engine/hold_analyzer.h"
#include "engine/pay_table.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "platform/fake/scripted_random.h"
#include "practice/cpp/art.h"
#include "practice/cpp/fake_page.h"
#include "practice/cpp/table.h"
#include "settings/pay_table_choice.h"
#include "settings/settings.h"
#include "support/file_text.h"
#include "support/play_rig.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

constexpr int kHands = 12;
// How long the player looks at the table after a click: long enough for the
// 2 Hz watch to see a deal, also across the one-second pause after the zoom
// reset that the browser gets 3 s after it is chosen.
constexpr uint32_t kPlayerPauseMs = 2000;
const WindowRect kPageRect{100, 50, 900, 650};

// A practice card (rank = card % 13 from the two, suit = card / 13 in the
// order clubs, spades, hearts, diamonds) as the engine's card.
card EngineCard(int practiceCard) { return card(practiceCard % 13 + 2, practiceCard / 13 + 1); }

HandCodes CodesOf(const practice::Cards& cards) {
  Hand hand;
  for (const int c : cards) hand.push_back(EngineCard(c));
  return CodesOfHand(hand).value();
}

// The table the player sits at: the page's pay parameter and the same table
// chosen in the options.
struct PayCase {
  const char* page;
  const char* option;
};

class TrainerPractice : public ::testing::TestWithParam<PayCase> {
 protected:
  TrainerPractice() : table(art.value(), "a", 777, practice::PayTableOf(GetParam().page)) {
    config.AlwaysHint = false;
    config.PayTable = NamedPayTableIndex(GetParam().option).value();
    rig.controller.SetSessionRecorder(&recorder);
  }

  // The player's click at a point relative to the table's anchor.
  void ClickAt(int dx, int dy) {
    const Point anchor = page.AnchorInWindow();
    desktop.MoveMouse({kPageRect.left + anchor.x + dx, kPageRect.top + anchor.y + dy});
    desktop.Button(MouseButton::Left, true);
    desktop.Button(MouseButton::Left, false);
  }
  void ClickCard(int i) { ClickAt(-373 + 75 * i, 38); }
  void ClickDealDraw() { ClickAt(-52, 197); }
  void ClickBetMax() { ClickAt(-203, 198); }

  std::optional<practice::Art> art = practice::LoadArt();
  FakeDesktop desktop;
  practice::Table table;
  practice::FakeTablePage page{desktop, table, kPageRect, {21, 34}};
  ManualClock clock{0xFFFF0000u};
  ScriptedRandom random;
  test::PlayRig rig{desktop, clock, random};
  Settings& config = settings;
  test::TempDir dir;
  SessionLog log{dir.File("hands.csv")};
  SessionRecorder recorder{rig.reader, clock, rig.view, config, &log};
};

TEST_P(TrainerPractice, CountsTheMistakesOfHandsHeldByHandAsTheTableLoggedThem) {
  const PayTable pays = JacksOrBetter(PayRowOf(config), 5);
  rig.controller.Start();
  rig.host.Advance(1000);
  ASSERT_TRUE(rig.screen.IsReady()) << rig.view.Pane(0);

  for (int n = 0; n < kHands; ++n) {
    ClickBetMax();  // deals at five coins
    rig.host.Advance(kPlayerPauseMs);
    ASSERT_EQ(table.game().state().phase, practice::Phase::Hold);
    const HoldMask best = AnalyzeHolds(CodesOf(table.game().state().cards), pays).best;
    // Every third hand right; the others miss or add the leftmost card.
    const HoldMask hold = n % 3 == 0 ? best : static_cast<HoldMask>(best ^ 0b00001);
    for (int i = 0; i < 5; ++i) {
      if (hold >> i & 1) ClickCard(i);
    }
    // Every other hand draws at once, before a reading has seen the HELD marks.
    if (n % 2 == 0) rig.host.Advance(kPlayerPauseMs);
    ClickDealDraw();
    // The draw watch reads the result at its next look: the verdict does not wait for the 2 Hz watch.
    rig.host.Advance(kDrawWatchMs);
    EXPECT_EQ(recorder.hands().size(), static_cast<size_t>(n + 1)) << "hand " << n;
    rig.host.Advance(kPlayerPauseMs);
    ASSERT_EQ(table.game().state().phase, practice::Phase::Betting);
  }

  ASSERT_EQ(table.game().log().size(), static_cast<size_t>(kHands));
  int mistakes = 0;
  double cost = 0;
  for (const practice::HandRecord& record : table.game().log()) {
    HoldMask held = 0;
    for (const int i : record.held) held |= static_cast<HoldMask>(1u << i);
    const HoldVerdict expected = JudgeHold(CodesOf(record.dealt), held, pays, 5);
    mistakes += expected.mistake;
    cost += expected.Cost();
  }
  EXPECT_GE(mistakes, kHands / 2) << "the deliberate mistakes cost something";
  const TrainerTotals& totals = recorder.totals();
  EXPECT_EQ(totals.hands, kHands);
  EXPECT_EQ(totals.mistakes, mistakes);
  EXPECT_NEAR(totals.cost, cost, 1e-6);
  ASSERT_EQ(recorder.hands().size(), static_cast<size_t>(kHands));
  for (int n = 0; n < kHands; ++n) {
    const practice::HandRecord& record = table.game().log()[n];
    const PlayedHand& seen = recorder.hands()[n].hand;
    EXPECT_EQ(seen.dealt, CodesOf(record.dealt)) << "hand " << n;
    EXPECT_EQ(seen.win, record.win) << "hand " << n;
    EXPECT_EQ(seen.tokens, record.tokens) << "hand " << n;
    EXPECT_FALSE(seen.autoPlayed);
  }
  ASSERT_FALSE(rig.view.trainerNotes.empty());
  EXPECT_EQ(rig.view.trainerNotes.back()[2], totals.Lines()[0]);

  log.Flush();
  const std::string text = test::FileText(dir.File("hands.csv"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kHands + 1) << text;
}

INSTANTIATE_TEST_SUITE_P(PayTables, TrainerPractice,
                         testing::Values(PayCase{"9-6", "9/6"}, PayCase{"8-5", "8/5"}),
                         [](const auto& info) { return std::string(info.param.page) == "9-6" ? "NineSix" : "EightFive"; });

}  // namespace
}  // namespace karvelo
