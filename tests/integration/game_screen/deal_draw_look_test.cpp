// The quick look between two readings: the deal/draw button's caption,
// captured where the last reading saw it on screen, tells whether the hand in
// play may have ended, at a fraction of a reading's cost.
#include <gtest/gtest.h>

#include <functional>

#include "integration/game_screen/practice_scene.h"

namespace karvelo {
namespace {

using test::kHoldSignature;
using Scene = test::PracticeScene;

struct LookCase {
  const char* name;
  std::function<void(Scene&)> change;
  bool unchanged;
};

class DealDrawLook : public testing::TestWithParam<LookCase> {};

TEST_P(DealDrawLook, SeesWhetherTheButtonStillShowsWhatTheLastReadingSaw) {
  Scene scene;
  scene.Locate();
  scene.game().DealOrDraw();
  scene.Redraw();
  ASSERT_EQ(scene.Read(), kHoldSignature);
  ASSERT_TRUE(scene.screen.DealDrawButtonUnchanged());

  GetParam().change(scene);
  EXPECT_EQ(scene.screen.DealDrawButtonUnchanged(), GetParam().unchanged);
  // Only that small rectangle was captured, not the game around it.
  EXPECT_LE(scene.desktop.lastCapture().width() * scene.desktop.lastCapture().height(), 51 * 15);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DealDrawLook,
    testing::Values(
        LookCase{"nothing", [](Scene&) {}, true},
        LookCase{"cardsHeld",
                 [](Scene& scene) {
                   scene.game().ToggleHold(0);
                   scene.game().ToggleHold(3);
                   scene.Redraw();
                 },
                 true},
        LookCase{"drawn",
                 [](Scene& scene) {
                   scene.game().DealOrDraw();
                   scene.Redraw();
                 },
                 false},
        LookCase{"windowMoved",
                 [](Scene& scene) {
                   WindowRect& rect = scene.desktop.Window(scene.page.window()).rect;
                   rect.left += 15;
                   rect.right += 15;
                 },
                 false},
        LookCase{"pageScrolled", [](Scene& scene) { scene.page.MoveCanvas({50, 20}); }, false},
        LookCase{"windowMinimised",
                 [](Scene& scene) { scene.desktop.Window(scene.page.window()).minimized = true; }, false},
        LookCase{"windowInFront",
                 [](Scene& scene) {
                   FakeWindow cover;
                   cover.className = "xterm";
                   cover.title = "terminal";
                   cover.rect = {0, 0, 1280, 1024};
                   scene.desktop.AddWindow(cover);
                 },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DealDrawLookWithoutAReading, SaysChangedBeforeAnyReadingAndAfterTheGameWasLost) {
  Scene scene;
  EXPECT_FALSE(scene.screen.DealDrawButtonUnchanged());
  scene.Locate();
  ASSERT_TRUE(scene.screen.DealDrawButtonUnchanged());
  scene.desktop.Window(scene.page.window()).minimized = true;
  scene.Read();
  ASSERT_FALSE(scene.screen.IsReady());
  scene.desktop.Window(scene.page.window()).minimized = false;
  EXPECT_FALSE(scene.screen.DealDrawButtonUnchanged());
}

}  // namespace
}  // namespace karvelo
