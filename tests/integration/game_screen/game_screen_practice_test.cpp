// The game screen on the in-memory desktop, reading frames of the practice
// table drawn by its in-process renderer: location in every search phase and
// look, the signature, the cards, the bet and the tokens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/game_inputs.h"
#include "engine/hands.h"
#include "engine/signature.h"
#include "integration/game_screen/practice_scene.h"

namespace karvelo {
namespace {

using test::Art;
using test::kBettingSignature;
using test::kHoldSignature;
using test::kNothing;
using Scene = test::PracticeScene;

// A practice card (rank = card % 13 from the two, suit = card / 13 in the
// order clubs, spades, hearts, diamonds) in the engine's codes.
int32_t RankOf(int c) { return c % 13 + 2; }
int32_t SuitOf(int c) { return c / 13 + 1; }

void ExpectHandShown(const practice::TableState& state) {
  ASSERT_EQ(liveHand.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE("card " + std::to_string(i));
    EXPECT_EQ(liveHand[i].rank, RankOf(state.cards[i]));
    EXPECT_EQ(liveHand[i].suit, SuitOf(state.cards[i]));
    EXPECT_EQ(liveHand[i].held, state.held[i]);
  }
}

TEST(GameScreenPractice, ReadsEveryPhaseOfAGame) {
  Scene scene;
  ASSERT_EQ(scene.Locate(), kBettingSignature);
  const Point anchor = scene.page.AnchorInWindow();
  EXPECT_EQ(scene.screen.anchorX(), anchor.x);
  EXPECT_EQ(scene.screen.anchorY(), anchor.y);
  EXPECT_EQ(shownBet, 1);
  EXPECT_EQ(scene.screen.ReadTokens(), 1000);
  EXPECT_EQ(dealPoint.Load(), (Point{anchor.x - 52, anchor.y + 197}));

  for (int bet : {2, 3, 4, 5, 1}) {
    scene.game().BetOne();
    scene.Redraw();
    EXPECT_EQ(scene.Read(), kBettingSignature);
    EXPECT_EQ(shownBet, bet);
  }

  scene.game().BetOne();  // bet 2
  scene.game().DealOrDraw();
  scene.Redraw();
  EXPECT_EQ(scene.Read(), kHoldSignature);
  ExpectHandShown(scene.game().state());
  EXPECT_EQ(scene.screen.ReadTokens(), 998);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(liveHand[i].x, anchor.x - 373 + 75 * static_cast<int32_t>(i));
    EXPECT_EQ(liveHand[i].y, anchor.y + 38);
  }

  scene.game().ToggleHold(1);
  scene.game().ToggleHold(4);
  scene.Redraw();
  EXPECT_EQ(scene.Read(), kHoldSignature);
  ExpectHandShown(scene.game().state());

  scene.game().DealOrDraw();
  scene.Redraw();
  EXPECT_EQ(scene.Read(), kBettingSignature);
  ExpectHandShown(scene.game().state());
  EXPECT_EQ(scene.screen.ReadTokens(), scene.game().state().tokens);
  EXPECT_EQ(scene.screen.searchPhase(), 7);
}

TEST(GameScreenPractice, FindsEveryLookThroughItsAnchor) {
  // Anchor A, tried first, also fits look c's taller bars within the search
  // tolerance, one row from their top: that look is located one pixel high,
  // which every region absorbs.
  struct Case {
    const char* look;
    bool primary;
    int32_t dy;
  };
  for (const Case& c : {Case{"a", true, 0}, Case{"b", true, 0}, Case{"c", true, -1}, Case{"frame", false, 0},
                        Case{"frame-small", false, 0}}) {
    SCOPED_TRACE(c.look);
    // 1500 pixels wide: the anchor at x 450 lies in the left third.
    Scene scene(c.look, 7, {50, 50}, {40, 30, 1540, 930});
    scene.game().DealOrDraw();
    scene.Redraw();
    EXPECT_EQ(scene.Locate(), kHoldSignature);
    EXPECT_EQ(scene.screen.anchorX(), scene.page.AnchorInWindow().x);
    EXPECT_EQ(scene.screen.anchorY(), scene.page.AnchorInWindow().y + c.dy);
    ExpectHandShown(scene.game().state());
    // Only a primary anchor in the window's left third counts as that.
    EXPECT_EQ(scene.screen.anchorInLeftThird(), c.primary);
  }
}

TEST(GameScreenPractice, SearchesTheSixRegionsInTurn) {
  // Window 1200 x 900: quarters meet at (600, 450); the canvas's anchor sits at
  // (400, 200) of the canvas.
  struct Case {
    Point anchor;
    int phase;
  };
  for (const Case& c : {Case{{450, 250}, 1}, Case{{900, 250}, 2}, Case{{450, 600}, 3}, Case{{900, 600}, 4},
                        Case{{600, 250}, 5}, Case{{450, 450}, 6}, Case{{600, 450}, 5}}) {
    SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y);
    const Point canvasAt{c.anchor.x - Art().layout.anchor.x, c.anchor.y - Art().layout.anchor.y};
    Scene scene("a", 7, canvasAt, {0, 0, 1200, 900});
    EXPECT_EQ(scene.Locate(), kBettingSignature);
    EXPECT_EQ(scene.screen.searchPhase(), c.phase);
    EXPECT_EQ(scene.screen.anchorX(), c.anchor.x);
    EXPECT_EQ(scene.screen.anchorY(), c.anchor.y);
  }
}

TEST(GameScreenPractice, AResizeStartsTheSearchOverWhileAMoveDoesNot) {
  Scene scene;
  scene.Locate();
  scene.Read();
  ASSERT_EQ(scene.screen.searchPhase(), 7);

  WindowRect& rect = scene.desktop.Window(scene.page.window()).rect;
  rect.left += 15;
  rect.right += 15;
  EXPECT_EQ(scene.Read(), kBettingSignature);
  EXPECT_EQ(scene.screen.searchPhase(), 7);

  rect.right += 10;
  EXPECT_EQ(scene.Read(), kBettingSignature);
  EXPECT_EQ(scene.screen.searchPhase(), 1);
}

TEST(GameScreenPractice, FollowsTheGameIntoAnotherWindow) {
  Scene scene;
  scene.Locate();
  scene.Read();  // the game spot is seen again: the window is locked
  const WindowId first = scene.page.window();

  // A second table opens in front, beside the first one's game spot; the
  // locked first window still counts until it is minimised: then one cycle
  // finds no window, and the next ones take the window in front.
  practice::Table other(Art(), "b", 99);
  other.game().DealOrDraw();
  practice::FakeTablePage page(scene.desktop, other, WindowRect{700, 20, 1270, 600}, Point{5, 5});
  scene.Read();
  EXPECT_EQ(scene.screen.gameWindow(), first);

  scene.desktop.Window(first).minimized = true;
  EXPECT_EQ(scene.Read(), kNothing);
  EXPECT_FALSE(scene.screen.HasWindow());
  EXPECT_EQ(scene.Locate(), kHoldSignature);
  EXPECT_EQ(scene.screen.gameWindow(), page.window());
  ExpectHandShown(other.game().state());
}

TEST(GameScreenPractice, HoldsItsReadingWhileThePrimaryButtonIsDown) {
  Scene scene;
  ASSERT_EQ(scene.Locate(), kBettingSignature);
  scene.game().DealOrDraw();
  scene.Redraw();

  scene.desktop.SetButtonDown(MouseButton::Left, true);
  EXPECT_EQ(scene.Read(), kBettingSignature);
  EXPECT_TRUE(scene.screen.LocateGameArea());
  scene.desktop.SetButtonDown(MouseButton::Left, false);

  // With swapped buttons the primary one is the right one.
  scene.desktop.SetButtonsSwapped(true);
  scene.desktop.SetButtonDown(MouseButton::Right, true);
  EXPECT_EQ(scene.Read(), kBettingSignature);
  scene.desktop.SetButtonDown(MouseButton::Right, false);

  EXPECT_EQ(scene.Read(), kHoldSignature);
}

TEST(GameScreenPractice, AnAnchorWithoutItsDarkBandIsNoAnchor) {
  Scene scene;
  // Paint over the dark band beside the anchor in the window's pixels.
  const Point anchor = scene.page.AnchorInWindow();
  Bitmap& pixels = scene.desktop.Window(scene.page.window()).content;
  for (int32_t y = anchor.y - 8; y <= anchor.y + 10; ++y)
    for (int32_t x = anchor.x + 35; x <= anchor.x + 140; ++x) pixels.at(x, y) = Rgb(90, 20, 20);

  for (int cycle = 0; cycle < 6; ++cycle) EXPECT_EQ(scene.Read(), kNothing);
  EXPECT_TRUE(scene.screen.HasWindow());
  EXPECT_FALSE(scene.screen.IsReady());
}

TEST(GameScreenPractice, AWindowOverTheGameSpotHidesTheGame) {
  Scene scene;
  scene.Locate();
  ASSERT_TRUE(scene.screen.IsReady());
  const Point anchor = scene.page.AnchorInWindow();
  FakeWindow cover;
  cover.className = "xterm";
  cover.title = "terminal";
  cover.rect = {40 + anchor.x - 50, 30 + anchor.y - 50, 40 + anchor.x + 300, 30 + anchor.y + 300};
  const WindowId coverId = scene.desktop.AddWindow(cover);

  EXPECT_EQ(scene.Read(), kNothing);
  EXPECT_FALSE(scene.screen.IsReady());

  scene.desktop.Close(coverId);
  EXPECT_EQ(scene.Locate(), kBettingSignature);
}

// What a browser shows of a page at another zoom: every page pixel scaled
// from the page's top-left corner, nearest pixel, as the table's canvas asks;
// a page made smaller leaves its background colour beyond it.
void ZoomPage(FakeWindow& window, double zoom) {
  const Bitmap page = window.content;
  for (int32_t y = 0; y < page.height; ++y) {
    for (int32_t x = 0; x < page.width; ++x) {
      const auto px = static_cast<int32_t>(x / zoom), py = static_cast<int32_t>(y / zoom);
      window.content.at(x, y) = px < page.width && py < page.height ? page.at(px, py) : page.at(0, 0);
    }
  }
}

bool CtrlZeroSent(const FakeDesktop& desktop) {
  const auto& events = desktop.Events();
  return std::any_of(events.begin(), events.end(), [](const InputEvent& e) {
    return e.type == InputEvent::Type::KeyDown && e.key == Key::Digit0;
  });
}

// At another page zoom the anchor art may still be found, the rest of the game
// not where the reader looks: nothing is read until the zoom is reset, which
// comes three seconds after the game was lost, to the browser brought forward.
class ZoomedPage : public testing::TestWithParam<double> {};

TEST_P(ZoomedPage, IsNeverReadAndGetsItsZoomReset) {
  Scene scene;
  scene.game().DealOrDraw();
  scene.Redraw();
  ASSERT_EQ(scene.Locate(), kHoldSignature);
  scene.Read();  // locks the window
  FakeWindow editor;
  editor.className = "Gedit";
  editor.title = "notes";
  editor.rect = {1000, 900, 1200, 1000};
  const WindowId other = scene.desktop.AddWindow(editor);
  scene.desktop.SetForeground(other);

  ZoomPage(scene.desktop.Window(scene.page.window()), GetParam());
  int cycles = 0;
  for (; cycles < 20 && !CtrlZeroSent(scene.desktop); ++cycles) {
    EXPECT_EQ(scene.Read(), kNothing) << "cycle " << cycles;
    EXPECT_FALSE(scene.screen.IsReady()) << "cycle " << cycles;
    EXPECT_FALSE(scene.screen.IsGameForeground()) << "cycle " << cycles;
    scene.clock.Advance(500);
  }
  // Lost at the first cycle, due six cycles later, sent once in front.
  EXPECT_GE(cycles, 7);
  EXPECT_LE(cycles, 9);
  ASSERT_TRUE(CtrlZeroSent(scene.desktop));
  // The keys are queued input: the focus goes back at the next location.
  EXPECT_EQ(scene.Read(), kNothing);
  EXPECT_EQ(scene.desktop.Foreground(), other) << "the focus was not given back";

  // The browser lays the page out at 100% again: nothing is read meanwhile.
  scene.Redraw();
  EXPECT_EQ(scene.Read(), kNothing);
  scene.clock.Advance(1000);
  EXPECT_EQ(scene.Locate(), kHoldSignature);
  ExpectHandShown(scene.game().state());
}

// A page that reads is at the usual zoom already: Ctrl+0 does not lay it out
// again, so the newly chosen browser's zoom reset leaves no gap in the readings.
TEST(GameScreenPractice, APageReadAtItsUsualZoomIsReadOnThroughItsZoomReset) {
  Scene scene;
  ASSERT_EQ(scene.Locate(), kBettingSignature);
  for (int cycle = 0; cycle < 12; ++cycle) {
    scene.clock.Advance(500);
    EXPECT_EQ(scene.Read(), kBettingSignature) << "cycle " << cycle;
  }
  EXPECT_TRUE(CtrlZeroSent(scene.desktop));
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedPage, testing::Values(0.9, 1.1, 1.25, 1.5),
                         [](const auto& info) { return "percent" + std::to_string(std::lround(info.param * 100)); });

TEST(GameScreenPractice, AFrameWithoutTheDealOrDrawCaptionIsNotRead) {
  Scene scene;
  ASSERT_EQ(scene.Locate(), kBettingSignature);
  // A page half drawn: the anchor art is there, the buttons are not yet.
  const Point anchor = scene.page.AnchorInWindow();
  Bitmap& pixels = scene.desktop.Window(scene.page.window()).content;
  for (int32_t y = anchor.y + 185; y <= anchor.y + 210; ++y)
    for (int32_t x = anchor.x - 380; x <= anchor.x - 20; ++x) pixels.at(x, y) = Rgb(0, 0, 0);
  EXPECT_EQ(scene.Read(), kNothing);
  EXPECT_FALSE(scene.screen.IsReady());
  EXPECT_FALSE(scene.screen.LocateGameArea());
  EXPECT_EQ(scene.screen.searchPhase(), 7) << "the spot of the anchor is searched first";
  scene.Redraw();
  EXPECT_EQ(scene.Read(), kBettingSignature);
}

TEST(GameScreenPractice, ControlSnapshotsKeepTheirFirstLook) {
  Scene scene;
  scene.Locate();
  const Bitmap deal = scene.screen.controlSnapshot(SIG_DEAL);
  ASSERT_FALSE(deal.empty());
  EXPECT_TRUE(scene.screen.controlSnapshot(SIG_DRAW).empty());
  EXPECT_EQ(scene.screen.cardPictureRect().right - scene.screen.cardPictureRect().left, 375);

  scene.game().DealOrDraw();
  scene.Redraw();
  scene.Read();
  EXPECT_FALSE(scene.screen.controlSnapshot(SIG_DRAW).empty());
  EXPECT_EQ(scene.screen.controlSnapshot(SIG_DEAL).pixels, deal.pixels);
}

TEST(GameScreenPractice, ReadsEveryCardOfAThousandDeals) {
  // A window just larger than the table keeps the thousand frames cheap.
  Scene scene("a", 20261212, {10, 10}, {40, 30, 620, 500});
  scene.Locate();
  int misreads = 0;
  for (int deal = 1; deal <= 1000; ++deal) {
    scene.game().DealOrDraw();
    scene.Redraw();
    ASSERT_EQ(scene.Read(), kHoldSignature) << "deal " << deal;
    const practice::TableState& state = scene.game().state();
    for (size_t i = 0; i < 5; ++i) {
      const int c = state.cards[i];
      if (liveHand[i].rank != RankOf(c) || liveHand[i].suit != SuitOf(c)) {
        ++misreads;
        ADD_FAILURE() << "deal " << deal << " card " << i << ": read " << liveHand[i].rank << "/"
                      << liveHand[i].suit << ", shown " << practice::CardCode(c);
      }
    }
    scene.game().DealOrDraw();
  }
  EXPECT_EQ(misreads, 0);
}

}  // namespace
}  // namespace karvelo
