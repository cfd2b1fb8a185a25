// The practice table's rules: categories, payouts, betting, the seeded deal and the hand log.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "practice/cpp/game.h"

namespace karvelo::practice {
namespace {

// "AS KD TC 2H 9S" -> cards.
Cards Parse(const std::string& text) {
  const std::string ranks = "23456789TJQKA", suits = "CSHD";
  Cards cards{};
  std::istringstream in(text);
  std::string code;
  for (int& card : cards) {
    in >> code;
    card = static_cast<int>(suits.find(code[1]) * 13 + ranks.find(code[0]));
  }
  return cards;
}

struct PayCase {
  const char* cards;
  int bet;
  int category;
  int payout;
};

constexpr PayCase kPayCases[] = {
    {"TS JS QS KS AS", 5, 0, 4000},  // royal flush, 800 a coin with 5 coins
    {"AH KH QH JH TH", 4, 0, 1000},  // 250 a coin with fewer
    {"TD JD QD KD AD", 1, 0, 250},
    {"9C TC JC QC KC", 3, 1, 150},   // straight flush
    {"AD 2D 3D 4D 5D", 1, 1, 50},    // the wheel as straight flush
    {"7S 7H 7D 7C 2S", 2, 2, 50},    // four of a kind
    {"KS KH KD 4C 4S", 5, 3, 45},    // full house
    {"2H 6H 9H JH KH", 1, 4, 6},     // flush
    {"5C 6D 7H 8S 9C", 2, 5, 8},     // straight
    {"AS 2D 3H 4C 5S", 1, 5, 4},     // ace low straight
    {"TC JD QH KS AC", 1, 5, 4},     // ace high straight, not suited
    {"QS QH QD 3C 8S", 4, 6, 12},    // three of a kind
    {"3S 3H 8D 8C KS", 3, 7, 6},     // two pair
    {"JS JH 2D 5C 9S", 5, 8, 5},     // jacks or better
    {"AS AH 2D 5C 9S", 1, 8, 1},
    {"TS TH 2D 5C 9S", 5, kNoCategory, 0},  // tens pay nothing
    {"2S 5H 8D JC KS", 5, kNoCategory, 0},
    {"QS KS AS 2S 3D", 1, kNoCategory, 0},  // no wrap-around straight
};

TEST(PracticeGame, PaysEveryCategoryAtItsBet) {
  for (const PayCase& c : kPayCases) {
    SCOPED_TRACE(c.cards);
    const int category = Category(Parse(c.cards));
    EXPECT_EQ(category, c.category);
    EXPECT_EQ(Payout(category, c.bet, kNineSix), c.payout);
  }
}

TEST(PracticeGame, EightFivePaysLessForAFullHouseAndAFlushOnly) {
  const Pays eightFive = PayTableOf("8-5");
  const PayCase cases[] = {
      {"KS KH KD 4C 4S", 5, 3, 40},    // full house, 8 a coin
      {"KS KH KD 4C 4S", 1, 3, 8},
      {"2H 6H 9H JH KH", 3, 4, 15},    // flush, 5 a coin
      {"TS JS QS KS AS", 5, 0, 4000},  // the royal as on 9/6
      {"TS JS QS KS AS", 4, 0, 1000},
      {"9C TC JC QC KC", 3, 1, 150},
      {"7S 7H 7D 7C 2S", 2, 2, 50},
      {"5C 6D 7H 8S 9C", 2, 5, 8},
      {"QS QH QD 3C 8S", 4, 6, 12},
      {"3S 3H 8D 8C KS", 3, 7, 6},
      {"JS JH 2D 5C 9S", 5, 8, 5},
      {"TS TH 2D 5C 9S", 5, kNoCategory, 0},
  };
  for (const PayCase& c : cases) {
    SCOPED_TRACE(c.cards);
    ASSERT_EQ(Category(Parse(c.cards)), c.category);
    EXPECT_EQ(Payout(c.category, c.bet, eightFive), c.payout);
  }
}

TEST(PracticeGame, ThePayParameterNamesATableOrNinePays) {
  EXPECT_EQ(PayTableOf("8-5"), (Pays{800, 50, 25, 8, 5, 4, 3, 2, 1}));
  EXPECT_EQ(PayTableOf("6-5"), (Pays{800, 50, 25, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(PayTableOf("9-5"), (Pays{800, 50, 25, 9, 5, 4, 3, 2, 1}));
  EXPECT_EQ(PayTableOf("4000, 100,50,10,7,5,3,1,0"), (Pays{4000, 100, 50, 10, 7, 5, 3, 1, 0}));
  for (const char* other : {"", "8/5", "8-4", "800,50,25,8,5,4,3,2", "800,50,25,8,5,4,3,2,1,1",
                            "800,50,25,8,5,4,3,2,-1", "800,50,25,8,5,4,3,2,10001", "800,50,25,8,5,4,3,2,x"}) {
    EXPECT_EQ(PayTableOf(other), kNineSix) << other;
  }
}

TEST(PracticeGame, BetOneWrapsFromFiveToOne) {
  Game game(1);
  std::string bets;
  for (int i = 0; i < 6; ++i) {
    game.BetOne();
    bets += std::to_string(game.state().bet);
  }
  EXPECT_EQ(bets, "234512");
  EXPECT_EQ(game.state().phase, Phase::Betting);
  EXPECT_EQ(game.state().tokens, kStartTokens);
}

TEST(PracticeGame, BetMaxDealsFiveCoins) {
  Game game(7);
  game.BetMax();
  EXPECT_EQ(game.state().phase, Phase::Hold);
  EXPECT_EQ(game.state().bet, 5);
  EXPECT_EQ(game.state().tokens, kStartTokens - 5);
  game.BetOne();  // no betting while the hand is open
  game.BetMax();
  EXPECT_EQ(game.state().bet, 5);
  EXPECT_EQ(game.state().tokens, kStartTokens - 5);
}

TEST(PracticeGame, DealsTheSeededShuffleAndDrawsFromTheRestOfTheDeck) {
  Generator generator(42);
  const std::array<int, 52> deck = ShuffledDeck(generator);
  Game game(42);
  game.DealOrDraw();
  EXPECT_EQ(game.state().cards, (Cards{deck[0], deck[1], deck[2], deck[3], deck[4]}));
  game.ToggleHold(0);
  game.ToggleHold(2);
  game.ToggleHold(3);
  game.ToggleHold(3);  // toggled back
  game.DealOrDraw();
  EXPECT_EQ(game.state().cards, (Cards{deck[0], deck[5], deck[2], deck[6], deck[7]}));
  ASSERT_EQ(game.log().size(), 1u);
  const HandRecord& record = game.log()[0];
  EXPECT_EQ(record.dealt, (Cards{deck[0], deck[1], deck[2], deck[3], deck[4]}));
  EXPECT_EQ(record.held, (std::vector<int>{0, 2}));
  EXPECT_EQ(record.final, game.state().cards);
  EXPECT_EQ(record.bet, 1);
  EXPECT_EQ(record.win, Payout(Category(record.final), 1, kNineSix));
  EXPECT_EQ(record.tokens, kStartTokens - 1 + record.win);
}

TEST(PracticeGame, TheGeneratorIsTheDocumentedCongruence) {
  Generator generator(1);
  uint32_t state = 1;
  for (int i = 0; i < 5; ++i) {
    state = state * 1664525u + 1013904223u;
    EXPECT_EQ(generator.Next(), state >> 8);
  }
}

TEST(PracticeGame, AWinningHandPaysIntoTheTokens) {
  // The first seed whose deal already pays: holding all five keeps the win.
  for (uint32_t seed = 1; seed < 1000; ++seed) {
    Game game(seed);
    game.BetOne();
    game.BetOne();  // bet 3
    game.DealOrDraw();
    const int category = game.state().dealtCategory;
    if (category == kNoCategory) continue;
    for (int i = 0; i < 5; ++i) game.ToggleHold(i);
    game.DealOrDraw();
    EXPECT_EQ(game.state().lastCategory, category);
    EXPECT_EQ(game.state().lastWin, Payout(category, 3, kNineSix));
    EXPECT_EQ(game.state().tokens, kStartTokens - 3 + Payout(category, 3, kNineSix));
    EXPECT_EQ(game.state().phase, Phase::Betting);
    EXPECT_EQ(game.state().hands, 1);
    return;
  }
  FAIL() << "no paying deal among the seeds tried";
}

TEST(PracticeGame, TheLinesNamingThePayTableSayWhichItIs) {
  EXPECT_EQ(PayLabels(kNineSix), std::nullopt) << "the pictured lines stay";
  EXPECT_EQ(PayLabels(PayTableOf("8-5")), (std::array<std::string, 2>{"8/5 PAY TABLE", "97.30% RETURN"}));
  EXPECT_EQ(PayLabels(PayTableOf("6-5")), (std::array<std::string, 2>{"6/5 PAY TABLE", "95.00% RETURN"}));
  EXPECT_EQ(PayLabels(PayTableOf("800,50,25,9,6,4,3,2,0")), (std::array<std::string, 2>{"CUSTOM PAY TABLE", ""}));
}

TEST(PracticeGame, AnEightFiveGamePaysADealtFullHouseAndFlushByItsTable) {
  // Seeds whose first deal is a full house or a flush, each held whole at a bet of 2.
  const std::map<int, int> perCoin = {{3, 8}, {4, 5}};
  std::map<int, int> found;
  for (uint32_t seed = 1; seed < 20000 && found.size() < perCoin.size(); ++seed) {
    Game game(seed, PayTableOf("8-5"));
    game.BetOne();
    game.DealOrDraw();
    const int category = game.state().dealtCategory;
    if (!perCoin.count(category) || found.count(category)) continue;
    for (int i = 0; i < 5; ++i) game.ToggleHold(i);
    game.DealOrDraw();
    EXPECT_EQ(game.state().lastWin, 2 * perCoin.at(category)) << "seed " << seed;
    EXPECT_EQ(game.log().back().win, 2 * perCoin.at(category));
    EXPECT_EQ(game.state().tokens, kStartTokens - 2 + 2 * perCoin.at(category));
    found[category] = static_cast<int>(seed);
  }
  EXPECT_EQ(found.size(), perCoin.size()) << "no seed dealt a full house or a flush";
}

}  // namespace
}  // namespace karvelo::practice
