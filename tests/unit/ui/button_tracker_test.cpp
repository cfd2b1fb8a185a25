#include <gtest/gtest.h>

#include "ui/button_tracker.h"

namespace karvelo {
namespace {

TEST(ButtonTracker, LightsUnderThePointerAndGoesOutWhenItLeaves) {
  ButtonTracker t;
  EXPECT_TRUE(t.PointerOver(false));
  EXPECT_EQ(t.Face(false), ButtonFace::Hot);
  EXPECT_FALSE(t.PointerOver(false));  // further moves change nothing
  EXPECT_TRUE(t.PointerLeft());
  EXPECT_EQ(t.Face(false), ButtonFace::Normal);
}

TEST(ButtonTracker, DoesNotLightWhileSomethingIsDraggedOverIt) {
  ButtonTracker t;
  EXPECT_FALSE(t.PointerOver(true));
  EXPECT_EQ(t.Face(false), ButtonFace::Normal);
  EXPECT_TRUE(t.PointerOver(false));  // released over it: lights up
}

TEST(ButtonTracker, PressShowsPressedPictureAndReleaseOverItClicks) {
  ButtonTracker t;
  t.PointerOver(false);
  EXPECT_TRUE(t.PrimaryDown());
  EXPECT_EQ(t.Face(false), ButtonFace::Pressed);
  EXPECT_TRUE(t.PrimaryUp());
  EXPECT_EQ(t.Face(false), ButtonFace::Hot);
}

TEST(ButtonTracker, PressedPictureFollowsThePointerWhileHeld) {
  ButtonTracker t;
  t.PointerOver(false);
  t.PrimaryDown();
  EXPECT_TRUE(t.PointerLeft());
  EXPECT_EQ(t.Face(false), ButtonFace::Normal);
  EXPECT_TRUE(t.PointerOver(true));  // back while still held: pressed again
  EXPECT_EQ(t.Face(false), ButtonFace::Pressed);
  t.PointerLeft();
  EXPECT_FALSE(t.PrimaryUp());  // released elsewhere: no click
}

TEST(ButtonTracker, FocusAndCaptureLoss) {
  ButtonTracker t;
  t.PointerOver(false);
  EXPECT_TRUE(t.FocusLost());
  EXPECT_FALSE(t.hot());
  t.PointerOver(false);
  t.PrimaryDown();
  EXPECT_TRUE(t.CaptureLost());
  EXPECT_TRUE(t.hot());  // capture loss keeps the hot state
  EXPECT_FALSE(t.PrimaryUp());
}

TEST(ButtonTracker, ResetForgetsHotAndPress) {
  ButtonTracker t;
  t.PointerOver(false);
  t.PrimaryDown();
  t.Reset();
  EXPECT_EQ(t.Face(true), ButtonFace::Disabled);
  EXPECT_FALSE(t.PrimaryUp());
  EXPECT_TRUE(t.PointerOver(false));  // the next move over it lights it again
}

}  // namespace
}  // namespace karvelo
