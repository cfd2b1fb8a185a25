#include "controller_fixture.h"

namespace karvelo::test {
namespace {

TEST_F(ControllerTest, CollapseFoldsWindowAndButtonsBy232Pixels) {
  controller.OnCollapse();
  EXPECT_FALSE(view.expanded);
  EXPECT_EQ(view.collapseOffset, 232);
  EXPECT_FALSE(view.shown[ID_DISPLAY]);
  EXPECT_FALSE(view.enabled[ID_SHOW_HINT]);
  EXPECT_EQ(view.texts[ID_COLLAPSE], "Expand");
  EXPECT_EQ(view.window, (WindowRect{100, 100, 333, 255}));
  EXPECT_EQ(view.controls.at(ID_AUTOPLAY), (WindowRect{121, 4, 216, 34}));
  EXPECT_EQ(view.controls.at(ID_PLAY_HINT), (WindowRect{11, 35, 106, 65}));
  EXPECT_EQ(view.controls.at(ID_SHOW_HINT), (WindowRect{11, 4, 106, 34}));
  EXPECT_EQ(view.controls.at(ID_COLLAPSE), (WindowRect{121, 35, 216, 65}));
}

TEST_F(ControllerTest, CollapseThenExpandReturnsEverythingToItsPlace) {
  const FakeView before = view;
  controller.OnCollapse();
  controller.OnCollapse();
  EXPECT_TRUE(view.expanded);
  EXPECT_EQ(view.window, before.window);
  EXPECT_EQ(view.controls, before.controls);
  EXPECT_TRUE(view.shown[ID_DISPLAY]);
  EXPECT_TRUE(view.enabled[ID_SHOW_HINT]);
  EXPECT_EQ(view.texts[ID_COLLAPSE], "Collapse");
}

TEST_F(ControllerTest, ExpandWhileAutoPlayRunsKeepsShowHintDisabled) {
  controller.OnCollapse();
  SwitchOn();
  controller.OnCollapse();
  EXPECT_TRUE(view.expanded);
  EXPECT_FALSE(view.enabled[ID_SHOW_HINT]);
}

}  // namespace
}  // namespace karvelo::test
