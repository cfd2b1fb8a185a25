#include "engine/hand_text.h"

#include <gtest/gtest.h>

namespace karvelo {
namespace {

TEST(HandText, ReadsRanksSuitsAndHeldMarks) {
  std::string error;
  const auto hand = ParseHand("  Ah kd 7C* Ts  2s", error);
  ASSERT_TRUE(hand.has_value()) << error;
  ASSERT_EQ(hand->size(), 5u);
  const int ranks[] = {14, 13, 7, 10, 2};
  const int suits[] = {3, 4, 1, 2, 2};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ((*hand)[i].rank, ranks[i]);
    EXPECT_EQ((*hand)[i].suit, suits[i]);
    EXPECT_EQ((*hand)[i].held, i == 2);
    EXPECT_EQ(CardText((*hand)[i]), std::string("AhKd7cTs2s").substr(2 * i, 2));
  }
}

struct BadLine {
  const char* line;
  const char* error;
};

class MalformedHands : public testing::TestWithParam<BadLine> {};

TEST_P(MalformedHands, AreRejectedWithAReason) {
  std::string error;
  EXPECT_FALSE(ParseHand(GetParam().line, error).has_value());
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedHands,
    testing::Values(BadLine{"Ah Kd 7c 7s", "expected five cards, found 4"},
                    BadLine{"Ah Kd 7c 7s Th 2c", "expected five cards, found 6"},
                    BadLine{"", "expected five cards, found 0"},
                    BadLine{"Ah Kd 1c 7s Th", "'1c' is not a card"},
                    BadLine{"Ah Kd 10c 7s Th", "'10c' is not a card"},
                    BadLine{"Ah Kx* 7c 7s Th", "'Kx*' is not a card"},
                    BadLine{"Ah Kd 7c Ah Th", "Ah appears twice"}));

}  // namespace
}  // namespace karvelo
