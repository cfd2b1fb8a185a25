// The trainer's verdict on holds whose returns were counted by hand over the
// 47 possible cards of a one-card draw (or are the dealt hand's own pay).
#include <gtest/gtest.h>

#include "app/trainer.h"
#include "engine/expert_hold.h"
#include "engine/hand_text.h"
#include "engine/pay_table.h"

namespace karvelo {
namespace {

HandCodes Codes(const char* line) {
  std::string error;
  const auto hand = ParseHand(line, error);
  EXPECT_TRUE(hand) << error;
  return CodesOfHand(*hand).value();
}

struct VerdictCase {
  const char* dealt;
  PayRow row;
  int coins;
  HoldMask played;
  HoldMask best;
  double playedReturn;  // coins back for the whole bet
  double bestReturn;
  bool mistake;
};

constexpr PayRow kNineSix{800, 50, 25, 9, 6, 4, 3, 2, 1};
constexpr PayRow kEightFive{800, 50, 25, 8, 5, 4, 3, 2, 1};

const VerdictCase kCases[] = {
    // A dealt royal flush kept whole: 800 per coin at five coins.
    {"Th Jh Qh Kh Ah", kNineSix, 5, 0b11111, 0b11111, 4000, 4000, false},
    // Four to the royal: Th royal, 8 hearts flush, 3 tens straight, 12 high pairs: 872/47 per coin.
    {"Jh Qh Kh Ah 2c", kNineSix, 5, 0b11111, 0b01111, 0, 5 * 872.0 / 47, true},
    // Four nines and a kicker: every draw keeps the four of a kind, so keeping the
    // kicker is as good; the best names the smaller hold.
    {"9c 9s 9h 9d 3c", kNineSix, 1, 0b11111, 0b01111, 25, 25, false},
    // Breaking a full house: 8d four of a kind, Ks/Kh full house, 44 cards three of a kind.
    {"8c 8s 8h Kc Kd", kNineSix, 1, 0b01111, 0b11111, 175.0 / 47, 9, true},
    {"8c 8s 8h Kc Kd", kEightFive, 1, 0b01111, 0b11111, 173.0 / 47, 8, true},
    // A made flush against four to the royal: Ah royal, 9h straight flush, 6 hearts
    // flush, 6 straights, 9 high pairs; the royal pays 800 at five coins, 250 below.
    {"Th Jh Qh Kh 2h", kNineSix, 5, 0b11111, 0b01111, 30, 5 * 919.0 / 47, true},
    {"Th Jh Qh Kh 2h", kNineSix, 1, 0b11111, 0b01111, 6, 369.0 / 47, true},
    {"Th Jh Qh Kh 2h", kEightFive, 1, 0b11111, 0b01111, 5, 363.0 / 47, true},
};

TEST(HoldVerdict, JudgesHoldsAgainstHandCountedReturns) {
  for (const VerdictCase& c : kCases) {
    SCOPED_TRACE(std::string(c.dealt) + " kept " + std::to_string(c.played) + " at " + std::to_string(c.coins));
    const HoldVerdict v = JudgeHold(Codes(c.dealt), c.played, JacksOrBetter(c.row, c.coins), c.coins);
    EXPECT_EQ(v.played, c.played);
    EXPECT_EQ(v.best, c.best);
    EXPECT_NEAR(v.playedReturn, c.playedReturn, 1e-9);
    EXPECT_NEAR(v.bestReturn, c.bestReturn, 1e-9);
    EXPECT_EQ(v.mistake, c.mistake);
    EXPECT_NEAR(v.Cost(), c.mistake ? c.bestReturn - c.playedReturn : 0.0, 1e-9);
  }
}

TEST(HoldVerdict, SaysWhatTheHoldCostInAFewWords) {
  const HandCodes royalDraw = Codes("Jh Qh Kh Ah 2c");
  const SessionHand wrong{{.dealt = royalDraw},
                          JudgeHold(royalDraw, 0b11111, NineSixJacksOrBetter(5), 5)};
  EXPECT_EQ(VerdictLines(wrong), (std::vector<std::string>{"You held Jh Qh Kh Ah 2c",
                                                            "Best: hold Jh Qh Kh Ah, you gave up 92.77 coins"}));

  const SessionHand right{{.dealt = royalDraw}, JudgeHold(royalDraw, 0b01111, NineSixJacksOrBetter(5), 5)};
  EXPECT_EQ(VerdictLines(right), (std::vector<std::string>{"You held Jh Qh Kh Ah", "Best hold"}));

  // Nothing worth keeping: the best is to draw five; keeping the three costs coins.
  const HandCodes rags = Codes("2c 4d 7h 9s 3c");
  const SessionHand kept{{.dealt = rags}, JudgeHold(rags, 0b00100, NineSixJacksOrBetter(1), 1)};
  ASSERT_EQ(kept.verdict.best, 0);
  EXPECT_EQ(VerdictLines(kept)[0], "You held 7h");
  EXPECT_EQ(VerdictLines(kept)[1].rfind("Best: draw five, you gave up ", 0), 0u) << VerdictLines(kept)[1];
}

TEST(TrainerTotals, CountsHandsMistakesCostAndReturn) {
  TrainerTotals totals;
  totals.Add(JudgeHold(Codes("Jh Qh Kh Ah 2c"), 0b11111, NineSixJacksOrBetter(5), 5), 5);
  totals.Add(JudgeHold(Codes("9c 9s 9h 9d 3c"), 0b11111, NineSixJacksOrBetter(5), 5), 5);
  EXPECT_EQ(totals.hands, 2);
  EXPECT_EQ(totals.mistakes, 1);
  EXPECT_NEAR(totals.cost, 5 * 872.0 / 47, 1e-9);
  // Held: 0 + 125 coins back of 10 bet; best: 92.77 + 125.
  EXPECT_EQ(totals.Lines(), (std::vector<std::string>{"Hands 2, mistakes 1, cost 92.77",
                                                       "Return 1250.0% (best 2177.7%)"}));
}

TEST(CoinsOfBet, AnUnreadBetCountsAsTheMaximum) {
  EXPECT_EQ(CoinsOfBet(0), 5);
  EXPECT_EQ(CoinsOfBet(1), 1);
  EXPECT_EQ(CoinsOfBet(4), 4);
  EXPECT_EQ(CoinsOfBet(5), 5);
}

}  // namespace
}  // namespace karvelo
