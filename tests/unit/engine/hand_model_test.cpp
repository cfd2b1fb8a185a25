#include <gtest/gtest.h>

#include "engine/card.h"
#include "engine/engine.h"

namespace karvelo {
namespace {

card CardAt(int rank, int suit, bool held, int x, int y) {
  card c(rank, suit, held);
  c.x = x;
  c.y = y;
  return c;
}

Hand FiveCards() {
  return {CardAt(14, 1, false, 10, 50), CardAt(13, 2, false, 60, 50), CardAt(7, 3, true, 110, 50),
          CardAt(7, 4, false, 160, 50), CardAt(10, 1, false, 210, 50)};
}

TEST(Card, DefaultIsUnreadAndHasNoClickPoint) {
  const card c;
  EXPECT_EQ(c.x, -1);
  EXPECT_EQ(c.y, -1);
  EXPECT_FALSE(c.held);
  EXPECT_EQ(c.suit, 0);
  EXPECT_EQ(c.rank, 0);
}

struct DifferCase {
  const char* what;
  void (*change)(Hand&);
  bool differ;
};

class HandsDiffer : public testing::TestWithParam<DifferCase> {};

TEST_P(HandsDiffer, ComparesRankSuitAndHeldOnly) {
  const Hand before = FiveCards();
  Hand after = before;
  GetParam().change(after);
  EXPECT_EQ(Engine::HandsDiffer(before, after), GetParam().differ) << GetParam().what;
  EXPECT_EQ(Engine::HandsDiffer(after, before), GetParam().differ) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HandsDiffer,
    testing::Values(DifferCase{"nothing", [](Hand&) {}, false},
                    DifferCase{"every card moved",
                               [](Hand& h) {
                                 for (card& c : h) c.x += 300, c.y += 7;
                               },
                               false},
                    DifferCase{"a card held", [](Hand& h) { h[1].held = true; }, true},
                    DifferCase{"a card released", [](Hand& h) { h[2].held = false; }, true},
                    DifferCase{"a rank", [](Hand& h) { h[4].rank = 11; }, true},
                    DifferCase{"a suit", [](Hand& h) { h[0].suit = 4; }, true},
                    DifferCase{"a card fewer", [](Hand& h) { h.pop_back(); }, true},
                    DifferCase{"all cards gone", [](Hand& h) { h.clear(); }, true}));

TEST(CopyHand, DestinationEndsEqualToSourceClickPointsIncluded) {
  const Hand source = FiveCards();
  Hand destination = {CardAt(2, 2, true, 1, 1)};
  Engine::CopyHand(source, destination);
  ASSERT_EQ(destination.size(), source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    EXPECT_EQ(destination[i].x, source[i].x);
    EXPECT_EQ(destination[i].y, source[i].y);
  }
  EXPECT_FALSE(Engine::HandsDiffer(source, destination));
}

TEST(CopyHand, EmptySourceEmptiesTheDestination) {
  Hand destination = FiveCards();
  Engine::CopyHand(Hand{}, destination);
  EXPECT_TRUE(destination.empty());
}

}  // namespace
}  // namespace karvelo
