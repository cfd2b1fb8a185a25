// How the game screen searches for the game: a game that moves inside its
// window is searched for again, the anchor is confirmed by a mark above or
// below it and a dark or black band beside it, and the six search regions are
// tried in turn, round after round.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_inputs.h"
#include "engine/hands.h"
#include "engine/signature.h"
#include "integration/game_screen/practice_scene.h"

namespace karvelo {
namespace {

using test::kBettingSignature;
using test::kNothing;
using test::PracticeScene;

// Paints the window pixels of a rectangle given relative to the anchor (right
// and bottom included).
void Fill(PracticeScene& scene, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) {
  const Point a = scene.page.AnchorInWindow();
  for (int32_t y = a.y + top; y <= a.y + bottom; ++y)
    for (int32_t x = a.x + left; x <= a.x + right; ++x) scene.pixels().at(x, y) = colour;
}

// Turns the band's pixels of one colour into another.
void RecolourBand(PracticeScene& scene, uint32_t from, uint32_t to) {
  const Point a = scene.page.AnchorInWindow();
  for (int32_t y = a.y - 8; y <= a.y + 10; ++y) {
    for (int32_t x = a.x + 35; x <= a.x + 140; ++x) {
      uint32_t& pixel = scene.pixels().at(x, y);
      if (pixel == from) pixel = to;
    }
  }
}

TEST(GameScreenSearch, TheGameMovingInsideItsWindowIsSearchedForAgain) {
  PracticeScene scene;
  ASSERT_EQ(scene.Locate(), kBettingSignature);
  scene.Read();
  ASSERT_EQ(scene.screen.searchPhase(), 7);

  // The page scrolls: the game leaves the small box around its last place.
  scene.page.MoveCanvas({150, 110});
  std::string signature;
  for (int cycle = 0; cycle < 8 && signature != kBettingSignature; ++cycle) signature = scene.Read();
  EXPECT_EQ(signature, kBettingSignature);
  EXPECT_EQ(scene.screen.anchorX(), scene.page.AnchorInWindow().x);
  EXPECT_EQ(scene.screen.anchorY(), scene.page.AnchorInWindow().y);
}

// Once the game is found, a cycle reads only the game's rectangle from the
// screen, and reads the same as a search of the whole window does: where the
// game stayed, where it moved inside the small box around its last place, and
// where it left the box.
struct MoveCase {
  const char* name;
  Point by;
};

class SteadyCapture : public testing::TestWithParam<MoveCase> {};

TEST_P(SteadyCapture, ReadsTheGameLikeASearchOfTheWholeWindow) {
  PracticeScene scene;
  scene.game().BetOne();
  scene.game().DealOrDraw();
  scene.game().ToggleHold(0);
  scene.game().ToggleHold(3);
  scene.Redraw();
  ASSERT_EQ(scene.Locate(), test::kHoldSignature);
  scene.Read();
  const WindowRect frame = scene.desktop.Window(scene.page.window()).rect;
  const Point a = scene.page.AnchorInWindow();
  const Rect game = GameScreen::GameRectAround(a);
  EXPECT_EQ(scene.desktop.lastCapture(),
            (WindowRect{frame.left + game.left, frame.top + game.top, frame.left + game.right + 1,
                        frame.top + game.bottom + 1}));

  scene.page.MoveCanvas({50 + GetParam().by.x, 50 + GetParam().by.y});
  std::string signature;
  for (int cycle = 0; cycle < 8 && signature != test::kHoldSignature; ++cycle) signature = scene.Read();
  const std::vector<card> hand = liveHand;
  const int32_t bet = shownBet;
  const int32_t tokens = scene.screen.ReadTokens();

  GameScreen fresh{scene.desktop, scene.clock};  // searches the whole window
  std::string freshSignature;
  for (int cycle = 0; cycle < 7 && !fresh.IsReady(); ++cycle) freshSignature = fresh.ReadSignature();
  EXPECT_EQ(signature, freshSignature);
  EXPECT_EQ(scene.screen.anchorX(), fresh.anchorX());
  EXPECT_EQ(scene.screen.anchorY(), fresh.anchorY());
  ASSERT_EQ(hand.size(), liveHand.size());
  for (size_t i = 0; i < hand.size(); ++i) {
    EXPECT_EQ(hand[i].rank, liveHand[i].rank) << "card " << i;
    EXPECT_EQ(hand[i].suit, liveHand[i].suit) << "card " << i;
    EXPECT_EQ(hand[i].held, liveHand[i].held) << "card " << i;
  }
  EXPECT_EQ(bet, shownBet);
  EXPECT_EQ(tokens, fresh.ReadTokens());
  EXPECT_EQ(scene.screen.cardPicture().pixels, fresh.cardPicture().pixels);
  EXPECT_EQ(scene.screen.controlSnapshot(SIG_DRAW).pixels, fresh.controlSnapshot(SIG_DRAW).pixels);
}

INSTANTIATE_TEST_SUITE_P(Moves, SteadyCapture,
                         testing::Values(MoveCase{"Stays", {0, 0}}, MoveCase{"WithinTheBox", {20, -25}},
                                         MoveCase{"ToTheBoxCorner", {-25, 25}}, MoveCase{"OutOfTheBox", {40, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mark beside the anchor: ten orange pixels above it or below it confirm
// it, nine do not.
struct MarkCase {
  const char* name;
  int32_t row;  // relative to the anchor
  int pixels;
  bool confirmed;
};

class AnchorMark : public testing::TestWithParam<MarkCase> {};

TEST_P(AnchorMark, ConfirmsTheAnchorWithEnoughOrangePixels) {
  PracticeScene scene;
  Fill(scene, 19, -24, 31, -6, Rgb(128, 128, 128));  // no mark above
  Fill(scene, 19, 11, 31, 29, Rgb(128, 128, 128));   // nor below
  Fill(scene, 21, GetParam().row, 20 + GetParam().pixels, GetParam().row, Rgb(255, 150, 0));
  EXPECT_EQ(scene.Locate(), GetParam().confirmed ? kBettingSignature : kNothing);
  EXPECT_EQ(scene.screen.IsReady(), GetParam().confirmed);
}

INSTANTIATE_TEST_SUITE_P(Marks, AnchorMark,
                         testing::Values(MarkCase{"TenBelow", 20, 10, true}, MarkCase{"NineBelow", 20, 9, false},
                                         MarkCase{"TenAbove", -15, 10, true}, MarkCase{"NineAbove", -15, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The band beside the anchor: dark grey or black confirms it, a grey a little
// lighter than black (outside the tolerance of both) does not.
TEST(GameScreenSearch, ABlackBandConfirmsTheAnchorAndADarkGreyOneOutsideTheToleranceDoesNot) {
  struct Case {
    uint32_t band;
    bool confirmed;
  };
  for (const Case c : {Case{Rgb(0, 0, 0), true}, Case{Rgb(5, 5, 5), true}, Case{Rgb(12, 12, 12), false}}) {
    SCOPED_TRACE(testing::Message() << "band " << std::hex << c.band);
    PracticeScene scene;
    RecolourBand(scene, Rgb(33, 33, 33), c.band);
    EXPECT_EQ(scene.Locate(), c.confirmed ? kBettingSignature : kNothing);
  }
}

TEST(GameScreenSearch, TheSixRegionsComeRoundAgainWhileNoGameIsFound) {
  PracticeScene scene;
  scene.pixels() = Bitmap(scene.pixels().width, scene.pixels().height, Rgb(11, 14, 28));
  std::vector<int> phases;
  for (int cycle = 0; cycle < 13; ++cycle) {
    EXPECT_EQ(scene.Read(), kNothing);
    phases.push_back(scene.screen.searchPhase());
  }
  EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1}));
}

}  // namespace
}  // namespace karvelo
