#include <optional>

#include "unit/engine/engine_fixture.h"

namespace karvelo {
namespace {

using test::kBetMax;
using test::kBetOne;
using test::kDeal;
using test::Signature;

class BettingPhase : public test::EngineTest {
 protected:
  // One betting-phase reading with the bet shown and the captions given.
  ActionList DecideBet(int bet, std::initializer_list<int> captions) {
    std::string signature = Signature(captions);
    signature[SIG_BET_MAX] = 'X';
    liveHand = test::TableHand("2c 5d 9h Kh 4s");
    shownBet = bet;
    return engine.Decide(signature);
  }

  std::optional<Point> Answer(const ActionList& actions) {
    if (actions.empty()) return std::nullopt;
    EXPECT_EQ(actions, ActionList{ACTION_CLICK});
    return clickPoint.Load();
  }
};

struct BetCase {
  const char* what;
  bool betMax;
  int editValue;
  int shownBet;
  bool dealShown;
  bool betOneShown;
  std::optional<Point> click;  // nothing: the step goes on to the hold part
};

std::ostream& operator<<(std::ostream& out, const BetCase& c) { return out << c.what; }

class BetTable : public BettingPhase, public testing::WithParamInterface<BetCase> {};

TEST_P(BetTable, AnswersTheButtonToPress) {
  const BetCase& c = GetParam();
  config.BetMax = c.betMax;
  config.EditValue = c.editValue;
  std::initializer_list<int> withDeal{SIG_DEAL}, withBetOne{SIG_BET_ONE}, withBoth{SIG_DEAL, SIG_BET_ONE}, none{};
  const auto& captions = c.dealShown ? (c.betOneShown ? withBoth : withDeal) : (c.betOneShown ? withBetOne : none);
  EXPECT_EQ(Answer(DecideBet(c.shownBet, captions)), c.click);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BetTable,
    testing::Values(
        BetCase{"bet max, any bet", true, 0, 1, true, false, kBetMax},
        BetCase{"bet max wins over a fixed amount", true, 3, 5, true, false, kBetMax},
        BetCase{"five coins is bet max", false, 5, 5, true, false, kBetMax},
        BetCase{"fixed 3, shown 1: raise", false, 3, 1, true, false, kBetOne},
        BetCase{"fixed 3, shown 5: wraps round by bet one", false, 3, 5, true, false, kBetOne},
        BetCase{"fixed 3, settled: deal", false, 3, 3, true, true, kDeal},
        BetCase{"fixed 3, settled, no deal caption: bet one", false, 3, 3, false, true, kBetOne},
        BetCase{"fixed 3, settled, no caption: hold part", false, 3, 3, false, false, std::nullopt},
        BetCase{"fixed 1, unread bet never settles", false, 1, 0, true, false, kBetOne},
        BetCase{"current, shown 5: bet max", false, 0, 5, true, false, kBetMax},
        BetCase{"current, shown 2: deal", false, 0, 2, true, false, kDeal},
        BetCase{"current, unread bet: deal", false, 0, 0, true, false, kDeal},
        BetCase{"current, no caption: hold part", false, 0, 2, false, false, std::nullopt}));

TEST_F(BettingPhase, RandomTargetIsDrawnOnTheFirstBettingCallOnly) {
  config.BetMax = false;
  config.EditValue = 6;
  random.SetValues({2, 4});  // bets 3, then 5
  liveHand = test::TableHand("2c 5d 9h Kh 4s");
  engine.Decide(Signature({SIG_DRAW}));
  test::WaitWhileEngineBusy();
  EXPECT_EQ(random.Draws(), 0u) << "no draw outside the betting phase";

  EXPECT_EQ(Answer(DecideBet(1, {SIG_DEAL})), kBetOne);
  EXPECT_EQ(random.Draws(), 1u);
  EXPECT_EQ(Answer(DecideBet(3, {SIG_DEAL})), kDeal);
  EXPECT_EQ(random.Draws(), 1u);
}

TEST_F(BettingPhase, RandomTargetChangesAtTheFirstSettledBetAfter30Seconds) {
  config.BetMax = false;
  config.EditValue = 6;
  random.SetValues({2, 4});  // bets 3, then 5
  EXPECT_EQ(Answer(DecideBet(3, {SIG_DEAL})), kDeal);

  clock.Advance(40000);
  EXPECT_EQ(Answer(DecideBet(1, {SIG_DEAL})), kBetOne) << "an unsettled bet keeps the target";
  EXPECT_EQ(random.Draws(), 1u);

  EXPECT_EQ(Answer(DecideBet(3, {SIG_DEAL})), kDeal) << "settled: deal, then a new target";
  EXPECT_EQ(random.Draws(), 2u);
  EXPECT_EQ(Answer(DecideBet(3, {SIG_DEAL})), kBetOne) << "the new target is 5";
  EXPECT_EQ(Answer(DecideBet(5, {SIG_DEAL})), kDeal);
  EXPECT_EQ(random.Draws(), 2u);
}

TEST_F(BettingPhase, RandomTargetLivesExactly30Seconds) {
  config.BetMax = false;
  config.EditValue = 6;
  random.SetValues({2, 4});
  DecideBet(3, {SIG_DEAL});
  clock.Advance(30000);
  DecideBet(3, {SIG_DEAL});
  EXPECT_EQ(random.Draws(), 1u) << "30000 ms is not more than 30000 ms";
  clock.Advance(1);
  DecideBet(3, {SIG_DEAL});
  EXPECT_EQ(random.Draws(), 2u);
}

TEST_F(BettingPhase, RandomKeepsItsOwnTargetAfterCurrent) {
  config.BetMax = false;
  config.EditValue = 0;
  random.SetValues({2});  // bet 3
  EXPECT_EQ(Answer(DecideBet(2, {SIG_DEAL})), kDeal);
  config.EditValue = 6;
  EXPECT_EQ(Answer(DecideBet(3, {SIG_DEAL})), kDeal) << "aims at its drawn 3, not at nothing";
}

TEST_F(BettingPhase, WhileAComputationRunsCaptionsAndBetComeFromTheWorkingCopies) {
  config.BetMax = false;
  config.EditValue = 3;
  workSignature = Signature({SIG_DEAL});
  workBet = 3;
  test::SimulatedBusyWorker busy;
  shownBet = 1;
  EXPECT_EQ(Answer(engine.Decide(Signature({SIG_BET_MAX, SIG_BET_ONE}))), kDeal);
  EXPECT_EQ(workSignature, Signature({SIG_DEAL}));
  EXPECT_EQ(workBet, 3);
}

TEST_F(BettingPhase, ShortSignatureShowsNoCaption) {
  config.BetMax = true;
  liveHand = test::TableHand("2c 5d 9h Kh 4s");
  EXPECT_TRUE(engine.Decide("XXX").empty());
}

}  // namespace
}  // namespace karvelo
