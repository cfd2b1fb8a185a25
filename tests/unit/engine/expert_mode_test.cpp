#include <gtest/gtest.h>

#include "engine/hold_strategy.h"
#include "unit/engine/engine_fixture.h"

namespace karvelo {
namespace {

using test::kDeal;
using test::kDrawPhase;
using test::PointOf;
using test::Signature;
using test::TableHand;

constexpr Point kNone{-1, -1};

class ExpertMode : public test::EngineTest {
 protected:
  // The working state a hold computation of the expert strategy starts from.
  void Work(const char* cards, int32_t bet, const std::string& signature = kDrawPhase) {
    workHand = TableHand(cards);
    workBet = bet;
    workSignature = signature;
    workStrategy = kExpertStrategy;
  }

  // Answers EvaluateHand card by card, holding each answered card, until the deal button.
  std::vector<int> HoldPositions() {
    std::vector<int> held;
    for (size_t step = 0; step <= workHand.size(); ++step) {
      const Point answer = engine.EvaluateHand();
      if (answer == kDeal) return held;
      int position = -1;
      for (size_t i = 0; i < workHand.size(); ++i) {
        if (PointOf(workHand[i]) == answer) position = static_cast<int>(i);
      }
      if (position < 0) {
        ADD_FAILURE() << "answer (" << answer.x << ", " << answer.y << ") is no card";
        return held;
      }
      workHand[position].held = true;
      held.push_back(position);
    }
    ADD_FAILURE() << "the hold never reached the deal button";
    return held;
  }
};

struct ExpertHold {
  const char* cards;
  int32_t bet;
  std::vector<int> positions;  // in click order
};

TEST_F(ExpertMode, HoldsTheOptimalCardsLeftToRightThenDraws) {
  const ExpertHold cases[] = {
      {"2h 7s 8c 9c Jc", 5, {2, 3, 4}},  // three to a straight flush, where the rules keep the jack
      {"Jc 8c 2h 9c 7s", 5, {0, 1, 3}},  // the same cards in another order
      {"2s 3s 4c Tc Jc", 5, {3, 4}},     // suited jack-ten for the royal bonus at five coins
      {"2s 3s 4c Tc Jc", 1, {4}},        // the jack alone without it
      {"2s 3s 4c Tc Jc", 0, {3, 4}},     // an unread bet counts as the maximum
      {"2c 4d 7h 9s Td", 5, {}},         // nothing worth keeping
      {"As Ks Qs Js Ts", 5, {0, 1, 2, 3, 4}},
  };
  for (const ExpertHold& c : cases) {
    Work(c.cards, c.bet);
    EXPECT_EQ(HoldPositions(), c.positions) << c.cards << " at bet " << c.bet;
  }
}

TEST_F(ExpertMode, HoldsFollowThePayTable) {
  // A flush paying 5000 per coin makes three low hearts worth more than the two high cards.
  Work("2h 5h 9h Jc Qd", 5);
  EXPECT_EQ(HoldPositions(), (std::vector<int>{3, 4}));
  Work("2h 5h 9h Jc Qd", 5);
  workPayRow = {800, 50, 25, 9, 5000, 4, 3, 2, 1};
  EXPECT_EQ(HoldPositions(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ExpertMode, CardsHeldOutsideTheOptimalHoldStayHeld) {
  Work("2h 7s 8c 9c Jc", 5);
  workHand[0].held = true;  // held by the player; the optimal hold is 8c 9c Jc
  EXPECT_EQ(HoldPositions(), (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(workHand[0].held);
}

TEST_F(ExpertMode, AnswersNothingOutsideTheDrawPhase) {
  Work("2h 7s 8c 9c Jc", 5, Signature({SIG_BET_MAX, SIG_DEAL}));
  EXPECT_EQ(engine.EvaluateHand(), kNone);
}

TEST_F(ExpertMode, HandsTheAnalyserCannotTakeGetTheRules) {
  Work("2h 7s 8c 9c Jc", 5);
  workHand[1].rank = 0;  // an unread card: the rules still keep the jack
  EXPECT_EQ(engine.EvaluateHand(), PointOf(workHand[4]));
  Work("2h 7s 8c 9c Jc", 5);
  workHand.pop_back();  // four cards: nothing, as with the rules
  EXPECT_EQ(engine.EvaluateHand(), kNone);
}

TEST_F(ExpertMode, RuleStrategyIsUnchangedByDefault) {
  Work("2h 7s 8c 9c Jc", 5);
  workStrategy = kRuleStrategy;
  EXPECT_EQ(engine.EvaluateHand(), PointOf(workHand[4]));
}

TEST_F(ExpertMode, DecideTakesTheStrategyFromTheSettingsForTheWorker) {
  config.Strategy = kExpertStrategy;
  shownBet = 5;
  liveHand = TableHand("2h 7s 8c 9c Jc");
  engine.Decide(kDrawPhase);
  test::WaitWhileEngineBusy();
  EXPECT_EQ(workStrategy, kExpertStrategy);
  EXPECT_EQ(clickPoint.Load(), PointOf(liveHand[2]));
}

TEST_F(ExpertMode, DecideTakesThePayTableFromTheSettingsForTheWorker) {
  config.Strategy = kExpertStrategy;
  config.PayTable = kCustomPayTable;
  config.CustomPayTable = "800,50,25,9,5000,4,3,2,1";
  shownBet = 5;
  liveHand = TableHand("2h 5h 9h Jc Qd");
  engine.Decide(kDrawPhase);
  test::WaitWhileEngineBusy();
  EXPECT_EQ(workPayRow, (PayRow{800, 50, 25, 9, 5000, 4, 3, 2, 1}));
  EXPECT_EQ(clickPoint.Load(), PointOf(liveHand[0]));
}

}  // namespace
}  // namespace karvelo
