// The trainer as the play controller feeds it: readings in, verdicts on the
// display panel, totals, every hand logged.
#include <gtest/gtest.h>

#include "app/session_log.h"
#include "app/session_recorder.h"
#include "engine/hand_text.h"
#include "engine/signature.h"
#include "platform/fake/manual_clock.h"
#include "settings/pay_table_choice.h"
#include "settings/settings.h"
#include "support/file_text.h"
#include "support/temp_dir.h"
#include "unit/controller/controller_fakes.h"

namespace karvelo {
namespace {

using test::Signature;

class Recorder : public ::testing::Test {
 protected:
  void Read(const std::string& signature, const char* cards, int32_t tokens, bool autoPlayOn = false) {
    std::string error;
    game.cards = ParseHand(cards, error).value();
    game.tokens = tokens;
    recorder.OnReading(signature, autoPlayOn);
  }
  void Deal(const char* cards, int32_t tokens, bool autoPlayOn = false) {
    Read(Signature({SIG_DRAW}), cards, tokens, autoPlayOn);
  }
  void Result(const char* cards, int32_t tokens) {
    Read(Signature({SIG_BET_PHASE, SIG_DEAL, SIG_BET_MAX, SIG_BET_ONE}), cards, tokens);
  }

  test::TempDir dir;
  test::FakeGameReader game;
  test::FakeView view;
  ManualClock clock;
  Settings record;
  SessionLog log{dir.File("hands.csv")};
  SessionRecorder recorder{game, clock, view, record, &log};
};

TEST_F(Recorder, ShowsEachHandsVerdictAndTheSessionTotals) {
  game.bet = 5;
  Deal("Jh Qh Kh Ah 2c", 995);
  Result("Jh Qh Kh Ah 2c", 995);  // kept all five: a mistake
  ASSERT_EQ(view.trainerNotes.size(), 1u);
  EXPECT_EQ(view.trainerNotes[0],
            (std::vector<std::string>{"You held Jh Qh Kh Ah 2c", "Best: hold Jh Qh Kh Ah, you gave up 92.77 coins",
                                      "Hands 1, mistakes 1, cost 92.77", "Return 0.0% (best 1855.3%)"}));

  game.bet = 1;
  Deal("8c 8s 8h Kc Kd", 994);
  Result("8c 8s 8h Kc Kd", 1003);  // the full house kept: right
  ASSERT_EQ(view.trainerNotes.size(), 2u);
  EXPECT_EQ(view.trainerNotes[1][1], "Best hold");
  EXPECT_EQ(view.trainerNotes[1][2], "Hands 2, mistakes 1, cost 92.77");
  EXPECT_EQ(recorder.totals().hands, 2);
  EXPECT_EQ(recorder.hands()[1].hand.win, 9);
}

TEST_F(Recorder, JudgesOnTheChosenPayTable) {
  record.PayTable = *NamedPayTableIndex("8/5");
  game.bet = 1;
  Deal("8c 8s 8h Kc Kd", 994);
  Result("8c 8s 8h Kc 4d", 997);  // broke the full house
  ASSERT_EQ(recorder.hands().size(), 1u);
  EXPECT_NEAR(recorder.hands()[0].verdict.Cost(), 8 - 173.0 / 47, 1e-9);
}

TEST_F(Recorder, AutoPlayedHandsAreLoggedButNotJudgedOnThePanel) {
  game.bet = 5;
  Deal("Jh Qh Kh Ah 2c", 995, true);
  Result("Jh Qh Kh Ah Th", 4995);
  ASSERT_EQ(view.trainerNotes.size(), 1u);
  EXPECT_TRUE(view.trainerNotes[0].empty());
  EXPECT_EQ(recorder.totals().hands, 0);
  log.Flush();
  const std::string text = test::FileText(dir.File("hands.csv"));
  EXPECT_NE(text.find(",Jh Qh Kh Ah 2c,Jh Qh Kh Ah,Jh Qh Kh Ah,"), std::string::npos) << text;
  EXPECT_NE(text.find(",Th,5,4000,4995,Karvelo\r\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace karvelo
