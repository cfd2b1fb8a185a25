#include "app/statistics.h"

#include <gtest/gtest.h>

#include "controller_fakes.h"

namespace karvelo::test {
namespace {

const std::string kHand = Signature({15});     // cards dealt, waiting for the hold
const std::string kBetting = Signature({13, 16});

class StatisticsTest : public ::testing::Test {
 protected:
  void Update(const std::string& signature) { stats.UpdateStatistics(signature, baselineReset); }
  // A hand seen with the game in front, then the betting phase with `tokensAfter`.
  void PlayGame(int32_t tokensAfter) {
    Update(kHand);
    game.tokens = tokensAfter;
    Update(kBetting);
  }
  std::vector<std::string> Totals() const { return {view.Pane(2), view.Pane(3), view.Pane(4)}; }

  FakeGameReader game;
  FakeView view;
  bool baselineReset = false;
  Statistics stats{game, view};
};

TEST_F(StatisticsTest, StartedInBettingPhaseCountsNoGameAndNoBest) {
  game.tokens = 100;
  Update(kBetting);
  EXPECT_EQ(stats.record().gamesPlayed, 0);
  EXPECT_EQ(stats.record().bestResult, 0);
  EXPECT_EQ(stats.record().lastTokens, 100);
  EXPECT_EQ(Totals(), (std::vector<std::string>{"Games: 0", "Best: 0", "Tokens: 0"}));
  // The next betting phase without a hand in between ends no game.
  view.panes.clear();
  Update(kBetting);
  EXPECT_TRUE(view.panes.empty());
}

TEST_F(StatisticsTest, UnarmedStartupEndKeepsTokenChange) {
  // Baseline read at the first update, then the count changes before the
  // first betting phase (the program started during a hand seen in the background).
  game.tokens = 100;
  game.foreground = false;
  Update(kHand);
  game.tokens = 120;
  Update(kBetting);  // gameArmed is still true from start-up
  EXPECT_EQ(Totals(), (std::vector<std::string>{"Games: 0", "Best: 0", "Tokens: 20"}));
}

struct GameEndCase {
  const char* name;
  int32_t tokensAfter;
  int32_t games;
  int32_t best;
  int32_t balance;
};

class GameEndTest : public StatisticsTest, public ::testing::WithParamInterface<GameEndCase> {};

TEST_P(GameEndTest, CountsTheGameAfterTheSkippedFirst) {
  const GameEndCase& c = GetParam();
  game.tokens = 100;
  Update(kBetting);  // start-up in the betting phase: the skipped first end
  PlayGame(100 + c.tokensAfter);
  EXPECT_EQ(Totals(), (std::vector<std::string>{"Games: " + std::to_string(c.games),
                                                "Best: " + std::to_string(c.best),
                                                "Tokens: " + std::to_string(c.balance)}));
  EXPECT_EQ(stats.record().lastTokens, std::max(0, 100 + c.tokensAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GameEndTest,
    ::testing::Values(GameEndCase{"win20", 20, 1, 25, 20}, GameEndCase{"loss5", -5, 1, 0, -5},
                      GameEndCase{"push", 0, 1, 5, 0},
                      GameEndCase{"lossBelowRangeCountsZero", -6, 1, 5, 0},
                      GameEndCase{"winAtRangeTop", 10000, 1, 10005, 10000},
                      GameEndCase{"winAboveRangeCountsZero", 10001, 1, 5, 0},
                      GameEndCase{"unreadableCountIsZero", -100, 1, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatisticsTest, NegativeTokenReadingCountsAsZero) {
  game.tokens = 3;
  Update(kBetting);
  PlayGame(-7);     // t = 0: change -3 is in range
  EXPECT_EQ(stats.record().tokenBalance, -3);
  EXPECT_EQ(stats.record().lastTokens, 0);
}

TEST_F(StatisticsTest, BackgroundHandArmsNothing) {
  game.tokens = 100;
  Update(kBetting);
  game.foreground = false;
  Update(kHand);
  game.tokens = 150;
  view.panes.clear();
  Update(kBetting);
  EXPECT_TRUE(view.panes.empty());
  EXPECT_EQ(stats.record().gamesPlayed, 0);
  EXPECT_EQ(stats.record().tokenBalance, 0);
}

TEST_F(StatisticsTest, AnchorInLeftThirdUpdatesBestAndTokensButNotGames) {
  game.tokens = 100;
  Update(kBetting);
  game.anchorInLeftThird = true;
  PlayGame(130);
  EXPECT_EQ(Totals(), (std::vector<std::string>{"Games: 0", "Best: 35", "Tokens: 30"}));
}

TEST_F(StatisticsTest, EachReturnToBettingPhaseCountsOnce) {
  game.tokens = 100;
  Update(kBetting);
  PlayGame(120);
  Update(kBetting);
  Update(kBetting);
  PlayGame(115);
  EXPECT_EQ(Totals(), (std::vector<std::string>{"Games: 2", "Best: 25", "Tokens: 15"}));
}

// The page loaded afresh while a hand was in progress, whether or not the
// hand was seen: card backs in the betting phase, the page's own count.
class PageReloadTest : public StatisticsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PageReloadTest, TheAbandonedHandIsNotCountedAndThePageCountIsTheBaseline) {
  const bool handSeen = GetParam();
  game.tokens = 100;
  Update(kBetting);
  PlayGame(120);
  if (handSeen) Update(kHand);
  game.cardFacesShown = false;
  game.tokens = 1000;
  view.panes.clear();
  Update(kBetting);
  EXPECT_TRUE(view.panes.empty());
  EXPECT_EQ(stats.record().gamesPlayed, 1);
  EXPECT_EQ(stats.record().lastTokens, 1000);
  // The next hand played to its end counts from the new page's count.
  game.cardFacesShown = true;
  PlayGame(1010);
  EXPECT_EQ(Totals(), (std::vector<std::string>{"Games: 2", "Best: 25", "Tokens: 30"}));
}

INSTANTIATE_TEST_SUITE_P(HandInProgress, PageReloadTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "seen" : "unseen"; });

TEST_F(StatisticsTest, BaselineIsReadAgainAfterReset) {
  game.tokens = 100;
  Update(kBetting);
  game.tokens = 400;  // tokens bought while the game was not found
  baselineReset = true;
  PlayGame(410);
  EXPECT_FALSE(baselineReset);
  EXPECT_EQ(stats.record().tokenBalance, 10);
}

TEST_F(StatisticsTest, BaselineIsReadAgainWhileItReadsZero) {
  game.tokens = 0;
  Update(kHand);
  game.tokens = 50;
  Update(kHand);
  EXPECT_EQ(stats.record().lastTokens, 50);
}

}  // namespace
}  // namespace karvelo::test
