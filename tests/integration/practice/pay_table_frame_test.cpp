// The practice table's pictured pay table follows the table the page plays: another
// table's figures are drawn over the pictured 9/6 ones, in the style of their place, and
// the lines naming the table say which it is.
#include <gtest/gtest.h>

#include <set>

#include "practice/cpp/art.h"
#include "practice/cpp/table.h"

namespace karvelo::practice {
namespace {

using Cell = std::pair<int, int>;
constexpr Cell kPayLabels{-2, -2};  // the lines naming the pay table
constexpr Cell kElsewhere{-1, -1};

// The pay-table cells (row, column) in which two frames differ, kPayLabels or kElsewhere.
std::set<Cell> DifferingCells(const Bitmap& a, const Bitmap& b, const Layout& layout) {
  const PaytableLayout& pay = layout.paytable;
  const SpriteRect& band = layout.sprites.at("pay-labels-a");
  std::set<Cell> cells;
  for (int32_t y = 0; y < a.height; ++y) {
    for (int32_t x = 0; x < a.width; ++x) {
      if (a.at(x, y) == b.at(x, y)) continue;
      Cell cell = kElsewhere;
      if (x >= layout.payLabels.x && x < layout.payLabels.x + band.w && y >= layout.payLabels.y &&
          y < layout.payLabels.y + band.h) {
        cell = kPayLabels;
      }
      for (int r = 0; r < 9; ++r) {
        for (int k = 0; k < kMaxBet; ++k) {
          const int32_t left = pay.left + pay.columns[k][0], top = pay.top + pay.rows[r][0];
          if (x >= left && x < left + pay.columns[k][1] && y >= top && y < top + pay.rows[r][1]) cell = {r, k};
        }
      }
      cells.insert(cell);
    }
  }
  return cells;
}

class PayTableFrame : public ::testing::Test {
 protected:
  std::optional<Art> art_ = LoadArt();
};

TEST_F(PayTableFrame, EightFiveRedrawsTheFullHouseAndFlushFiguresOnly) {
  const uint32_t seed = 48;
  Table nineSix(art_.value(), "a", seed);
  Table eightFive(art_.value(), "a", seed, PayTableOf("8-5"));
  std::set<Cell> expected = {kPayLabels};
  for (int k = 0; k < kMaxBet; ++k) {
    expected.insert({3, k});  // full house
    expected.insert({4, k});  // flush
  }
  EXPECT_EQ(DifferingCells(nineSix.Render(), eightFive.Render(), art_->layout), expected) << "betting, bet 1";

  // Held cards 0 and 2 at a bet of 2 draw a full house: the win row's style, 16 tokens.
  for (Table* table : {&nineSix, &eightFive}) {
    table->game().BetOne();
    table->game().DealOrDraw();
    table->game().ToggleHold(0);
    table->game().ToggleHold(2);
    table->game().DealOrDraw();
  }
  EXPECT_EQ(eightFive.game().state().lastWin, 16);
  EXPECT_EQ(nineSix.game().state().lastWin, 18);
  expected.insert(kElsewhere);  // the win box and the banner show the other win
  EXPECT_EQ(DifferingCells(nineSix.Render(), eightFive.Render(), art_->layout), expected) << "after the draw";
}

TEST_F(PayTableFrame, NineSixGivenByItsFiguresDrawsThePicturedTable) {
  Table named(art_.value(), "c", 5);
  Table figures(art_.value(), "c", 5, PayTableOf("800,50,25,9,6,4,3,2,1"));
  named.game().BetMax();
  figures.game().BetMax();
  EXPECT_TRUE(DifferingCells(named.Render(), figures.Render(), art_->layout).empty());
}

}  // namespace
}  // namespace karvelo::practice
