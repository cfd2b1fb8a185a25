// The draw watch: while a hand dealt with auto-play off waits for its draw,
// a quick look every 25 ms finds the draw and the game is read at once, so the
// trainer's verdict follows the draw; in every other state it does not run.
#include "app/controller_periods.h"
#include "app/session_recorder.h"
#include "controller_fixture.h"
#include "engine/hand_text.h"
#include "engine/signature.h"

namespace karvelo::test {
namespace {

Hand Cards(const char* line) {
  std::string error;
  return ParseHand(line, error).value();
}

const std::string kHoldPhase = Signature({SIG_DRAW});
const std::string kResult = Signature({SIG_BET_PHASE, SIG_DEAL, SIG_BET_MAX, SIG_BET_ONE});
const char* const kDealt = "Jh Qh Kh Ah 2c";
const char* const kDrawn = "Jh Qh Kh Ah 9d";

class DrawWatchTest : public ControllerTest {
 protected:
  DrawWatchTest() {
    settings.AlwaysHint = false;
    controller.SetSessionRecorder(&recorder);
    game.bet = 5;
    game.tokens = 995;
  }

  // The game shows a freshly dealt hand; the first watch reads it.
  void DealAndWatch() {
    game.signature = kHoldPhase;
    game.cards = Cards(kDealt);
    controller.Start();
    host.Advance(kWatchMs);
  }
  // The player draws: the button and the cards change.
  void Draw() {
    game.signature = kResult;
    game.cards = Cards(kDrawn);
    game.tokens = 995;
    game.dealDrawButtonUnchanged = false;
  }

  SessionRecorder recorder{game, clock, view, settings, nullptr};
};

// Where the last watch leaves the game: whether the draw watch runs.
struct StartCase {
  const char* name;
  bool recorder;       // the trainer and session log follow the readings
  bool autoPlay;       // auto-play on: its steps read the game
  std::string signature;
  const char* cards;   // "" when no card could be read
  bool drawWatch;
};

class DrawWatchStart : public DrawWatchTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DrawWatchStart, RunsOnlyWhileAHandHeldByHandWaitsForItsDraw) {
  const StartCase& c = GetParam();
  if (!c.recorder) controller.SetSessionRecorder(nullptr);
  game.signature = c.signature;
  game.cards = std::string(c.cards).empty() ? Hand{} : Cards(c.cards);
  if (c.autoPlay) SwitchOn();
  controller.Start();
  host.Advance(kWatchMs);
  EXPECT_EQ(host.Period(TIMER_DRAW_WATCH), c.drawWatch ? std::optional<uint32_t>(kDrawWatchMs) : std::nullopt);
  game.log.clear();
  host.Advance(kDrawWatchMs * 4);
  EXPECT_EQ(game.Count("DealDrawButtonUnchanged"), c.drawWatch ? 4 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, DrawWatchStart,
    ::testing::Values(StartCase{"dealtHandHeldByHand", true, false, kHoldPhase, kDealt, true},
                      StartCase{"noTrainer", false, false, kHoldPhase, kDealt, false},
                      StartCase{"autoPlayOn", true, true, kHoldPhase, kDealt, false},
                      StartCase{"bettingPhase", true, false, kResult, kDrawn, false},
                      StartCase{"cardsNotRead", true, false, kHoldPhase, "", false},
                      StartCase{"gameNotShown", true, false, Signature(), "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// What ends the wait, and what the draw watch does then.
struct StopCase {
  const char* name;
  std::function<void(FakeGameReader&, FakeView&, PlayController&)> happen;
  int reads;     // readings at the next quick look
  int verdicts;  // trainer notes shown by then
};

class DrawWatchStop : public DrawWatchTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DrawWatchStop, StopsOnceTheHandIsNoLongerWaitingForItsDraw) {
  const StopCase& c = GetParam();
  DealAndWatch();
  ASSERT_TRUE(host.IsSet(TIMER_DRAW_WATCH));
  game.log.clear();
  c.happen(game, view, controller);
  host.Advance(kDrawWatchMs);
  EXPECT_EQ(game.Count("ReadSignature"), c.reads);
  EXPECT_EQ(view.trainerNotes.size(), static_cast<size_t>(c.verdicts));
  EXPECT_FALSE(host.IsSet(TIMER_DRAW_WATCH));
  // No quick look until a watch reads a hand dealt by hand again.
  game.log.clear();
  host.Advance(kWatchMs - kDrawWatchMs - 1);
  EXPECT_EQ(game.Count("DealDrawButtonUnchanged"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Events, DrawWatchStop,
    ::testing::Values(
        StopCase{"drawnResultSeen",
                 [](FakeGameReader& game, FakeView&, PlayController&) {
                   game.signature = kResult;
                   game.cards = Cards(kDrawn);
                   game.dealDrawButtonUnchanged = false;
                 },
                 1, 1},
        StopCase{"gameLost",
                 [](FakeGameReader& game, FakeView&, PlayController&) {
                   game.locates = false;
                   game.dealDrawButtonUnchanged = false;
                 },
                 1, 0},
        StopCase{"browserMinimised",
                 [](FakeGameReader& game, FakeView&, PlayController&) {
                   game.hasWindow = game.locates = false;
                   game.dealDrawButtonUnchanged = false;
                 },
                 1, 0},
        StopCase{"autoPlaySwitchedOn",
                 [](FakeGameReader&, FakeView&, PlayController& controller) { controller.ToggleAutoPlay(); }, 0, 0},
        StopCase{"reportDialogOpenedOverTheButton",
                 [](FakeGameReader& game, FakeView& view, PlayController&) {
                   view.reportDialogOpen = true;
                   game.dealDrawButtonUnchanged = false;
                 },
                 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawWatchTest, WhileTheButtonLooksTheSameOnlyTheQuickLookRuns) {
  DealAndWatch();
  game.log.clear();
  host.Advance(kWatchMs - 1);
  EXPECT_EQ(game.Count("DealDrawButtonUnchanged"), static_cast<int>((kWatchMs - 1) / kDrawWatchMs));
  EXPECT_EQ(game.Count("ReadSignature"), 0);
  host.Advance(1);  // the watch reads as ever
  EXPECT_EQ(game.Count("ReadSignature"), 1);
  EXPECT_TRUE(view.trainerNotes.empty());
}

// The quick look itself does not look for the report dialog, 40 times a second;
// the 2 Hz watch that finds it open stops the quick look until it closes.
TEST_F(DrawWatchTest, TheWatchThatFindsTheReportDialogOpenStopsTheQuickLook) {
  DealAndWatch();
  game.log.clear();
  view.reportDialogOpen = true;
  host.Advance(kWatchMs);
  EXPECT_EQ(game.Count("ReadSignature"), 0);
  EXPECT_FALSE(host.IsSet(TIMER_DRAW_WATCH));
  game.log.clear();
  host.Advance(kWatchMs * 2);
  EXPECT_TRUE(game.log.empty());
  view.reportDialogOpen = false;
  host.Advance(kWatchMs);
  EXPECT_EQ(game.Count("ReadSignature"), 1);
  EXPECT_EQ(host.Period(TIMER_DRAW_WATCH), kDrawWatchMs);
}

TEST_F(DrawWatchTest, AChangeThatLeavesTheHandInPlayIsReadAndTheWatchGoesOn) {
  DealAndWatch();
  game.log.clear();
  game.dealDrawButtonUnchanged = false;  // the pointer passed over the button, say
  host.Advance(kDrawWatchMs);
  EXPECT_EQ(game.Count("ReadSignature"), 1);
  game.dealDrawButtonUnchanged = true;
  host.Advance(kDrawWatchMs * 3);
  EXPECT_EQ(game.Count("ReadSignature"), 1);
  EXPECT_EQ(game.Count("DealDrawButtonUnchanged"), 4);
  EXPECT_TRUE(host.IsSet(TIMER_DRAW_WATCH));
}

TEST_F(DrawWatchTest, TheVerdictFollowsTheDrawWithinOneQuickLook) {
  DealAndWatch();
  host.Advance(kDrawWatchMs * 3 + 7);  // the draw falls between two looks
  Draw();
  host.Advance(kDrawWatchMs - 7);
  ASSERT_EQ(view.trainerNotes.size(), 1u);
  EXPECT_EQ(view.trainerNotes[0][0], "You held Jh Qh Kh Ah");
  EXPECT_EQ(recorder.totals().hands, 1);
}

TEST_F(DrawWatchTest, TheNextHandDealtByHandStartsTheWatchAgain) {
  DealAndWatch();
  Draw();
  host.Advance(kDrawWatchMs);
  ASSERT_FALSE(host.IsSet(TIMER_DRAW_WATCH));
  game.signature = kHoldPhase;
  game.cards = Cards("2c 3d 7h 9s Kc");
  game.dealDrawButtonUnchanged = true;
  host.Advance(kWatchMs);
  EXPECT_EQ(host.Period(TIMER_DRAW_WATCH), kDrawWatchMs);
}

// Where the desktop tells of pointer presses, a hand waiting for its draw costs
// no quick look until the player clicks; each press or release starts a second
// of looks.
class DrawWatchAfterPresses : public DrawWatchTest {
 protected:
  DrawWatchAfterPresses() { controller.SetPressesHeard(); }
};

TEST_F(DrawWatchAfterPresses, NoQuickLookBeforeAPress) {
  DealAndWatch();
  EXPECT_FALSE(host.IsSet(TIMER_DRAW_WATCH));
  game.log.clear();
  host.Advance(kWatchMs * 3);
  EXPECT_EQ(game.Count("DealDrawButtonUnchanged"), 0);
  EXPECT_EQ(game.Count("ReadSignature"), 3);  // the watch reads as ever
}

TEST_F(DrawWatchAfterPresses, APressStartsASecondOfQuickLooks) {
  DealAndWatch();
  host.Advance(100);  // between two watches
  game.log.clear();
  controller.OnPointerPress();
  host.Advance(kDrawWatchAfterPressMs);
  EXPECT_GE(game.Count("DealDrawButtonUnchanged"), static_cast<int>(kDrawWatchAfterPressMs / kDrawWatchMs) - 2);
  host.Advance(kDrawWatchMs * 2);  // the looks end with the second, before the next watch
  EXPECT_FALSE(host.IsSet(TIMER_DRAW_WATCH));
  game.log.clear();
  host.Advance(kDrawWatchAfterPressMs);
  EXPECT_EQ(game.Count("DealDrawButtonUnchanged"), 0);
}

TEST_F(DrawWatchAfterPresses, TheDrawsClickBringsTheVerdictWithinOneQuickLook) {
  DealAndWatch();
  host.Advance(kWatchMs + 180);  // the player looks at the cards
  controller.OnPointerPress();
  Draw();
  host.Advance(kDrawWatchMs);
  ASSERT_EQ(view.trainerNotes.size(), 1u);
  EXPECT_EQ(view.trainerNotes[0][0], "You held Jh Qh Kh Ah");
}

TEST_F(DrawWatchAfterPresses, APressWhileNoHandWaitsForItsDrawStartsNothing) {
  game.signature = kResult;
  game.cards = Cards(kDrawn);
  controller.Start();
  host.Advance(kWatchMs);
  controller.OnPointerPress();
  EXPECT_FALSE(host.IsSet(TIMER_DRAW_WATCH));
}

}  // namespace
}  // namespace karvelo::test
