#include "engine/hold_analyzer.h"

#include <gtest/gtest.h>

#include <bit>

#include "unit/analysis/brute_force_draws.h"
#include "settings/pay_table_choice.h"
#include "unit/analysis/hand_notation.h"

namespace karvelo {
namespace {

using test::HandOf;

struct AnalysedHand {
  const char* name;
  const char* cards;
  int coins;
};

class HoldReturns : public testing::TestWithParam<AnalysedHand> {};

// One process per hand under CTest, so each case checks everything about its hand.
TEST_P(HoldReturns, EveryHoldMatchesPlayingOutEveryDrawAndTheBestReturnsTheMost) {
  const Hand hand = HandOf(GetParam().cards);
  const auto analysis = AnalyzeHolds(hand, NineSixJacksOrBetter(GetParam().coins));
  ASSERT_TRUE(analysis.has_value());
  for (int hold = 0; hold < kHoldCount; ++hold) {
    std::vector<card> kept;
    for (int i = 0; i < kHandSize; ++i) {
      if (hold >> i & 1) kept.push_back(hand[i]);
    }
    const HoldOutcome& outcome = analysis->byHold[hold];
    EXPECT_NEAR(outcome.ExpectedReturn(), test::BruteForceReturn(hand, kept, GetParam().coins), 1e-12)
        << "hold mask " << hold;
    EXPECT_GE(CompareReturns(analysis->byHold[analysis->best], outcome), 0) << "hold mask " << hold;
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, HoldReturns,
                         testing::Values(AnalysedHand{"NothingWorthKeeping", "2c 7s 9h 4d Kc", 5},
                                         AnalysedHand{"FourToARoyal", "Th Jh Qh Kh 3c", 5},
                                         AnalysedHand{"FourToARoyalWithoutBonus", "Th Jh Qh Kh 3c", 1},
                                         AnalysedHand{"DealtRoyalFlush", "As Ks Qs Js Ts", 5},
                                         AnalysedHand{"LowPairOrFourToAFlush", "4c 4d 7d 9d Qd", 5},
                                         AnalysedHand{"WheelDraw", "Ac 2d 3h 4s 9c", 5},
                                         AnalysedHand{"TwoPair", "5h 5s 9c 9d Kh", 5},
                                         AnalysedHand{"FourOfAKind", "8c 8d 8h 8s 2c", 5}),
                         [](const testing::TestParamInfo<AnalysedHand>& info) { return info.param.name; });

TEST(HoldAnalyzer, DrawCountsFollowTheNumberOfCardsDrawn) {
  const auto analysis = AnalyzeHolds(HandOf("2c 7s 9h 4d Kc"), NineSixJacksOrBetter());
  ASSERT_TRUE(analysis.has_value());
  const std::array<uint32_t, 6> drawsByKept = {1533939, 178365, 16215, 1081, 47, 1};
  for (int hold = 0; hold < kHoldCount; ++hold) {
    const HoldOutcome& outcome = analysis->byHold[hold];
    EXPECT_EQ(outcome.draws, drawsByKept[std::popcount(static_cast<unsigned>(hold))]);
    uint32_t total = 0;
    for (const uint32_t n : outcome.finalHands) total += n;
    EXPECT_EQ(total, outcome.draws);
  }
}

TEST(HoldAnalyzer, EqualReturnsPreferFewerCards) {
  // Keeping the four eights or all five cards both pay 25 for sure.
  EXPECT_EQ(AnalyzeHolds(HandOf("8c 8d 8h 8s 2c"), NineSixJacksOrBetter())->best, 0b01111);
  EXPECT_EQ(AnalyzeHolds(HandOf("2c 8c 8d 8h 8s"), NineSixJacksOrBetter())->best, 0b11110);
}

TEST(HoldAnalyzer, BestHoldRepricesOneAnalysisForAnotherTable) {
  // A flush paying 5000 per coin makes three low hearts worth more than the two high cards.
  const PayTable richFlush = JacksOrBetter({800, 50, 25, 9, 5000, 4, 3, 2, 1});
  const auto nineSix = AnalyzeHolds(HandOf("2h 5h 9h Jc Qd"), NineSixJacksOrBetter()).value();
  EXPECT_EQ(nineSix.best, 0b11000);
  EXPECT_EQ(BestHold(nineSix, NineSixJacksOrBetter()), 0b11000);
  EXPECT_EQ(BestHold(nineSix, richFlush), 0b00111);
  // Ties keep the analyser's order: four eights and the kicker both pay 25 for sure.
  const auto quads = AnalyzeHolds(HandOf("2c 8c 8d 8h 8s"), richFlush).value();
  EXPECT_EQ(BestHold(quads, NineSixJacksOrBetter()), 0b11110);
}

TEST(HoldAnalyzer, RoyalPaysItsBonusOnlyAtFiveCoinsOnEveryTable) {
  const PayRow custom{4000, 50, 25, 8, 5, 4, 3, 2, 1};
  for (const PayRow& row : {NamedPayRow(0), NamedPayRow(3), NamedPayRow(5), custom}) {
    EXPECT_EQ(JacksOrBetter(row, 5).Pay(FinalHand::RoyalFlush), row[0]);
    EXPECT_EQ(JacksOrBetter(row, 4).Pay(FinalHand::RoyalFlush), 250);
    EXPECT_EQ(JacksOrBetter(row, 1).Pay(FinalHand::RoyalFlush), 250);
    EXPECT_EQ(JacksOrBetter(row, 1).Pay(FinalHand::FullHouse), row[3]);
    EXPECT_EQ(JacksOrBetter(row, 1).Pay(FinalHand::Flush), row[4]);
    EXPECT_EQ(JacksOrBetter(row, 5).Pay(FinalHand::JacksOrBetter), row[8]);
    EXPECT_EQ(JacksOrBetter(row, 5).Pay(FinalHand::Nothing), 0);
  }
}

TEST(HoldAnalyzer, PreferenceOrderIsSizeThenLeftmostPositions) {
  const auto& order = HoldsInPreferenceOrder();
  const std::array<HoldMask, 8> first = {0b00000, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b00011, 0b00101};
  EXPECT_TRUE(std::equal(first.begin(), first.end(), order.begin()));
  EXPECT_EQ(order[15], 0b11000);  // {3,4}, the last pair
  EXPECT_EQ(order[16], 0b00111);  // {0,1,2}, the first triple
  EXPECT_EQ(order[31], 0b11111);
}

TEST(HoldAnalyzer, RefusesHandsThatAreNotFiveDistinctReadCards) {
  const PayTable pays = NineSixJacksOrBetter();
  Hand unreadRank = HandOf("2c 7s 9h 4d Kc");
  unreadRank[2].rank = 0;
  Hand unreadSuit = HandOf("2c 7s 9h 4d Kc");
  unreadSuit[4].suit = 0;
  for (const Hand& hand : {HandOf("2c 7s 9h 4d"), HandOf("2c 7s 9h 4d Kc Ac"), HandOf("2c 7s 9h 2c Kc"),
                           unreadRank, unreadSuit}) {
    EXPECT_FALSE(AnalyzeHolds(hand, pays).has_value());
  }
}

}  // namespace
}  // namespace karvelo
