// Following the table from the deal to the result: which cards the player
// kept, the win and who played.
#include <gtest/gtest.h>

#include "app/hand_watch.h"
#include "engine/hand_text.h"
#include "engine/signature.h"
#include "unit/controller/controller_fakes.h"

namespace karvelo {
namespace {

using test::Signature;

// A hand line; '*' marks a card showing HELD.
Hand Cards(const char* line) {
  std::string error;
  auto hand = ParseHand(line, error);
  EXPECT_TRUE(hand) << error;
  return hand.value_or(Hand{});
}

HandWatch::Reading Holding(const char* cards, int32_t tokens = 995, bool autoPlayOn = false) {
  return {Signature({SIG_DRAW}), Cards(cards), 5, tokens, autoPlayOn};
}
HandWatch::Reading Result(const char* cards, int32_t tokens) {
  return {Signature({SIG_BET_PHASE, SIG_DEAL, SIG_BET_MAX, SIG_BET_ONE}), Cards(cards), 5, tokens, false};
}

const LocalDateTime kNow{2026, 12, 13, 6, 30, 0};

TEST(HandWatch, TheHoldIsWhatTheDrawLeftInPlace) {
  HandWatch watch;
  EXPECT_FALSE(watch.Observe(Result("2c 3c 4c 5c 7d", 1000), kNow));  // no deal seen yet
  EXPECT_FALSE(watch.Observe(Holding("Jh Qh Kh Ah 2c"), kNow));
  EXPECT_FALSE(watch.Observe(Holding("Jh* Qh Kh* Ah 2c"), kNow));
  const auto hand = watch.Observe(Result("Jh 9s Kh Ah 3d", 995), kNow);
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->dealt, CodesOfHand(Cards("Jh Qh Kh Ah 2c")).value());
  // The HELD marks said Jh and Kh; the result shows Ah stayed too (clicked after the last reading).
  EXPECT_EQ(hand->held, 0b01101);
  EXPECT_EQ(hand->win, 0);
  EXPECT_EQ(hand->tokens, 995);
  EXPECT_EQ(hand->bet, 5);
  EXPECT_FALSE(hand->autoPlayed);
  EXPECT_EQ(hand->time.minute, 30);
  EXPECT_FALSE(watch.Observe(Result("Jh 9s Kh Ah 3d", 995), kNow)) << "one result ends one hand";
}

TEST(HandWatch, HeldMarksDecideWhenTheResultCannotBeRead) {
  HandWatch watch;
  watch.Observe(Holding("Jh* Qh* Kh Ah 2c"), kNow);
  Hand unread = Cards("Jh Qh 9s 8s 3d");
  unread[2].rank = 0;
  const auto hand = watch.Observe({Signature({SIG_BET_PHASE}), unread, 5, 1000, false}, kNow);
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->held, 0b00011);
}

TEST(HandWatch, WinIsTheTokensTheDrawPaidAndAutoPlayMarksTheHand) {
  HandWatch watch;
  watch.Observe(Holding("Jh Jd 4c 7s 9h", 995, true), kNow);
  const auto hand = watch.Observe(Result("Jh Jd 4s Ks 2h", 1000), kNow);
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->held, 0b00011);
  EXPECT_EQ(hand->win, 5);
  EXPECT_TRUE(hand->autoPlayed);
}

TEST(HandWatch, UnreadDealsAndOtherScreensStartNoHand) {
  HandWatch watch;
  Hand broken = Cards("Jh Jd 4c 7s 9h");
  broken[0].suit = 0;
  EXPECT_FALSE(watch.Observe({Signature({SIG_DRAW}), broken, 5, 995, false}, kNow));
  EXPECT_FALSE(watch.Observe({Signature(), Cards("Jh Jd 4c 7s 9h"), 5, 995, false}, kNow));
  EXPECT_FALSE(watch.Observe(Result("Jh Jd 4s Ks 2h", 1000), kNow));
}

}  // namespace
}  // namespace karvelo
