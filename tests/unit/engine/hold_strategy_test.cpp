#include "engine/hold_strategy.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/hand_text.h"
#include "engine/hold_chain.h"

namespace karvelo {
namespace {

struct HoldCase {
  const char* hand;    // '*' marks a card already held
  HoldRule rule;
  const char* clicks;  // cards in the order the chain holds them
  const char* why;
};

std::ostream& operator<<(std::ostream& out, const HoldCase& c) { return out << c.hand; }

Hand ParsedHand(const char* text) {
  std::string error;
  const auto hand = ParseHand(text, error);
  EXPECT_TRUE(hand.has_value()) << text << ": " << error;
  return hand.value_or(Hand{});
}

std::string ClickTexts(const Hand& hand, const std::vector<int>& clicks) {
  std::string text;
  for (const int position : clicks) text += (text.empty() ? "" : " ") + CardText(hand[position]);
  return text;
}

class HoldRules : public testing::TestWithParam<HoldCase> {};

TEST_P(HoldRules, ChainHoldsTheRulesCardsInOrder) {
  Hand hand = ParsedHand(GetParam().hand);
  const Hand dealt = hand;
  const HoldChain chain = RunHoldChain(hand);
  EXPECT_EQ(chain.rule, GetParam().rule) << GetParam().why << "; decided by "
                                         << HoldRuleName(chain.rule);
  EXPECT_EQ(ClickTexts(hand, chain.clicks), GetParam().clicks) << GetParam().why;
  for (size_t i = 0; i < hand.size(); ++i) {
    if (dealt[i].held) {
      EXPECT_TRUE(hand[i].held) << "a held card is never released";
    }
  }
}

using R = HoldRule;
INSTANTIATE_TEST_SUITE_P(
    Strategy, HoldRules,
    testing::Values(
        // 1. Four of a kind.
        HoldCase{"9c 9s 2c 9h 9d", R::FourOfAKind, "9c 9s 9h 9d", "the odd card is drawn"},
        // 2. Four to a royal flush, and its exception.
        HoldCase{"Ts Js 2d Qs Ks", R::FourToRoyalFlush, "Ts Js Qs Ks", "four royal spades"},
        HoldCase{"9d Ts Js Qs Ks", R::FourToRoyalFlush, "Ts Js Qs Ks", "breaks the straight"},
        HoldCase{"2s Ts Js Qs Ks", R::FourToRoyalFlush, "Ts Js Qs Ks", "breaks the flush"},
        HoldCase{"Ts Js Qs Ks Kd", R::FourToRoyalFlush, "Ts Js Qs Ks", "beats the high pair"},
        HoldCase{"9h Th Jh Qh Ah", R::FourToRoyalFlush, "Th Jh Qh Ah", "the nine is drawn"},
        HoldCase{"9h Th Jh Qh Kh", R::Flush, "9h Th Jh Qh Kh", "nine-to-king straight flush kept"},
        HoldCase{"Kh Th Ah Qh Jh", R::Flush, "Kh Th Ah Qh Jh", "royal flush kept whole"},
        // 3. Three of a kind, full house.
        HoldCase{"7c 2d 7s Kc 7h", R::ThreeOfAKindOrFullHouse, "7c 7s 7h", "trips"},
        HoldCase{"7c Kd 7s Kc 7h", R::ThreeOfAKindOrFullHouse, "7c Kd 7s Kc 7h", "full house"},
        HoldCase{"7c 7s* 7h 2d Kc", R::ThreeOfAKindOrFullHouse, "7c 7h", "held seven skipped"},
        // 4. Flush, straight flush.
        HoldCase{"2d 5d 8d Jd Kd", R::Flush, "2d 5d 8d Jd Kd", "flush"},
        HoldCase{"Td Jd Qd 3d 5d", R::Flush, "Td Jd Qd 3d 5d", "flush before three to a royal"},
        HoldCase{"9c 5c 7c 8c 6c", R::Flush, "9c 5c 7c 8c 6c", "straight flush, hand order"},
        // 5. Straight: sequence order is rising rank.
        HoldCase{"Qc 9d Js 8c Th", R::Straight, "8c 9d Th Js Qc", "rank order"},
        HoldCase{"5c Ah 3d 2s 4h", R::Straight, "2s 3d 4h 5c Ah", "wheel, ace last"},
        HoldCase{"Qc 9d* Js 8c Th", R::Straight, "8c Th Js Qc", "held nine skipped"},
        HoldCase{"Ac Kd Qh Js Tc", R::Straight, "Tc Js Qh Kd Ac", "ten to ace"},
        HoldCase{"4d 5d 6d 7d 8c", R::Straight, "4d 5d 6d 7d 8c", "straight before four to a SF"},
        // 6. Four to a straight flush.
        HoldCase{"7s 8s 9s Ts 7h", R::FourToStraightFlush, "7s 8s 9s Ts", "not the pair of sevens"},
        HoldCase{"7s 8s 9s Ts 7h*", R::FourToStraightFlush, "8s 9s Ts", "rank seven already held"},
        HoldCase{"7h 7s 8s 9s Ts", R::FourToStraightFlush, "7s 8s 9s Ts", "the off-suit seven comes first"},
        HoldCase{"8s 9s Ts Js Jh", R::FourToStraightFlush, "8s 9s Ts Js", "beats the high pair"},
        HoldCase{"5h 6h 8h 9h Kc", R::FourToFlush, "5h 6h 8h 9h", "a gap is no straight flush draw"},
        // 7. Two pair.
        HoldCase{"5c 9h 5d Kd 9s", R::TwoPair, "5c 9h 5d 9s", "two pair"},
        HoldCase{"Jc Jd Qc Qd Tc", R::TwoPair, "Jc Jd Qc Qd", "before three to a royal"},
        // 8. High pair.
        HoldCase{"Jh Js 4h 7h 9h", R::HighPair, "Jh Js", "before four to a flush"},
        HoldCase{"Qh Qs Kh Th 2c", R::HighPair, "Qh Qs", "before three to a royal"},
        HoldCase{"Jc Jd Tc 9h 8s", R::HighPair, "Jc Jd", "before four to a straight"},
        // 9. Three to a royal flush.
        HoldCase{"Th Jh Qh 4h 2c", R::ThreeToRoyalFlush, "Th Jh Qh", "the four-flush is broken"},
        HoldCase{"Th Jh Qh 4c 4d", R::ThreeToRoyalFlush, "Th Jh Qh", "before the low pair"},
        HoldCase{"Ah Kh 7c 7s Th", R::ThreeToRoyalFlush, "Ah Kh Th", "before the low pair"},
        HoldCase{"Th Jh Qh 9c 2d", R::ThreeToRoyalFlush, "Th Jh Qh", "before four to a straight"},
        HoldCase{"Jd Qd Kd 3s 5c", R::ThreeToRoyalFlush, "Jd Qd Kd", "not rule 13"},
        HoldCase{"Th Jh Qh Kc 2d", R::ThreeToRoyalFlush, "Th Jh Qh", "the king of another suit is drawn"},
        // 10. Four to a flush.
        HoldCase{"4c 4d 7d 9d Qd", R::FourToFlush, "4d 7d 9d Qd", "before the low pair"},
        HoldCase{"5h 6h 7h 8c Kh", R::FourToFlush, "5h 6h 7h Kh", "before four to a straight"},
        // 11. Low pair.
        HoldCase{"4c 4d 7s 9h Kc", R::LowPair, "4c 4d", "low pair"},
        HoldCase{"5c 5d 6h 7s 8c", R::LowPair, "5c 5d", "before four to a straight"},
        HoldCase{"5c 5d Jc Qc 2h", R::LowPair, "5c 5d", "before three to a flush"},
        // 12. Four to a straight.
        HoldCase{"Js 2c 9d Th 8c", R::FourToStraight, "8c 9d Th Js", "rank order"},
        HoldCase{"9c Td Jh Qs 3c", R::FourToStraight, "9c Td Jh Qs", "before the high cards"},
        HoldCase{"Jd Qd 9d Tc 2s", R::FourToStraight, "9d Tc Jd Qd", "before three to a flush"},
        HoldCase{"7s 8s 9s Th 2c", R::FourToStraight, "7s 8s 9s Th", "three suited is no SF draw"},
        HoldCase{"Ac 2d 3h 4s 9c", R::HighCards, "Ac", "ace-to-four is no straight draw"},
        HoldCase{"8c 9d Jh Qs 2c", R::HighCards, "Jh Qs", "a gap is no straight draw"},
        // 13. Three to a flush with two high cards.
        HoldCase{"Kc Qc 5c 2d 7h", R::ThreeToFlushWithTwoHighCards, "Kc Qc 5c", "the low club too"},
        HoldCase{"Jd Qd 5d Ks 2c", R::ThreeToFlushWithTwoHighCards, "Jd Qd 5d", "the king is drawn"},
        HoldCase{"Jd 3d 4d 8s 2c", R::HighCards, "Jd", "one high card is not enough"},
        // 14. High cards.
        HoldCase{"Jh Qs Kd 3c 6c", R::HighCards, "Jh Qs Kd", "every high card"},
        HoldCase{"Tc Jd 4h 6s 8c", R::HighCards, "Jd", "a ten is no high card"},
        HoldCase{"2c 5d 7h 9s 3d", R::HighCards, "", "nothing: draw five"},
        // Held cards.
        HoldCase{"4c* 4d* 7s 9h Kc", R::LowPair, "", "all wanted cards held: draw"},
        HoldCase{"4c 4d 7s* 9h Kc", R::LowPair, "4c 4d", "the user's extra hold stays"}));

Hand HandOfRanks(std::initializer_list<std::pair<int, int>> rankSuits) {
  Hand hand;
  for (const auto& [rank, suit] : rankSuits) hand.emplace_back(rank, suit);
  return hand;
}

TEST(HoldRulesUnread, UnreadCardsNeverFormAPair) {
  Hand hand = HandOfRanks({{0, 0}, {3, 1}, {0, 0}, {6, 4}, {8, 3}});
  const HoldChain chain = RunHoldChain(hand);
  EXPECT_EQ(chain.rule, HoldRule::HighCards);
  EXPECT_TRUE(chain.clicks.empty());
}

TEST(HoldRulesUnread, UnreadPairRightOfARealPairHidesIt) {
  Hand hand = HandOfRanks({{5, 1}, {5, 4}, {0, 0}, {0, 0}, {9, 3}});
  const HoldChain chain = RunHoldChain(hand);
  EXPECT_EQ(chain.rule, HoldRule::HighCards);
  EXPECT_TRUE(chain.clicks.empty());
}

TEST(HoldRulesUnread, UnreadPairLeftOfARealPairDoesNotHideIt) {
  Hand hand = HandOfRanks({{0, 0}, {0, 0}, {5, 1}, {5, 4}, {9, 3}});
  const HoldChain chain = RunHoldChain(hand);
  EXPECT_EQ(chain.rule, HoldRule::LowPair);
  EXPECT_EQ(chain.clicks, (std::vector<int>{2, 3}));
}

TEST(HoldRulesIncomplete, FourCardsDecideNothing) {
  const HoldStep step = NextHoldStep(HandOfRanks({{14, 1}, {14, 2}, {14, 3}, {14, 4}}));
  EXPECT_EQ(step.rule, HoldRule::IncompleteHand);
  EXPECT_EQ(step.card, kDrawNow);
}

}  // namespace
}  // namespace karvelo
