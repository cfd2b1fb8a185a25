#include <gtest/gtest.h>

#include "tools/screen_reading/cards_report.h"

namespace karvelo {
namespace {

TEST(CardsReport, SaysForEachCardWhetherItsRankItsSuitOrBothWereNotRead) {
  struct Case {
    Hand hand;
    const char* report;
  };
  const Case cases[] = {
      {{{14, 3}, {10, 1, true}, {13, 2}, {2, 4}, {11, 1}}, "cards: Ah Tc* Ks 2d Jc\n"},
      {{{0, 3}, {10, 0, true}, {0, 0}, {2, 4}, {11, 1}},
       "cards: ?h T?* ?? 2d Jc\nnot read: card 1 rank, card 2 suit, card 3 rank and suit\n"},
      {{{14, 3}, {10, 1}, {13, 2}, {2, 4}, {0, 0, true}}, "cards: Ah Tc Ks 2d ??*\nnot read: card 5 rank and suit\n"},
      {{}, "cards:\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(CardsReport(c.hand), c.report);
}

}  // namespace
}  // namespace karvelo
