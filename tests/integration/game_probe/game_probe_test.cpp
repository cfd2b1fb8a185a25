#include "app/game_probe.h"

#include <gtest/gtest.h>

#include "integration/game_screen/practice_scene.h"

namespace karvelo {
namespace {

TEST(GameProbe, FindsThePracticeTableWithoutTouchingTheBrowser) {
  test::PracticeScene scene;
  EXPECT_TRUE(ShowsGame(scene.desktop, scene.clock));
  EXPECT_TRUE(scene.desktop.Events().empty()) << "no Ctrl+0, no click";
}

TEST(GameProbe, ABrowserWithoutTheGameIsNoGame) {
  test::PracticeScene scene;
  scene.pixels() = Bitmap();  // the page shows nothing but its background
  EXPECT_FALSE(ShowsGame(scene.desktop, scene.clock));
}

TEST(GameProbe, AnEmptyDesktopIsNoGame) {
  FakeDesktop desktop;
  ManualClock clock;
  EXPECT_FALSE(ShowsGame(desktop, clock));
}

}  // namespace
}  // namespace karvelo
