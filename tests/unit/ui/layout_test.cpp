#include <gtest/gtest.h>

#include <string>

#include "app/control_ids.h"
#include "ui/button_pictures.h"
#include "ui/dialog_units.h"
#include "ui/high_dpi_rule.h"
#include "ui/main_window_layout.h"
#include "ui/pane_layout.h"

namespace karvelo {
namespace {

TEST(DialogUnits, MainTemplateMatchesTheSkinPicture) {
  EXPECT_EQ(DialogUnitsToPixels(kMainDialogWidthDu, kMainDialogHeightDu), (Size{227, 328}));
}

TEST(DialogUnits, RoundsHalfAwayFromZero) {
  EXPECT_EQ(MulDivRound(5, 6, 4), 8);     // 7.5
  EXPECT_EQ(MulDivRound(7, 13, 8), 11);   // 11.375
  EXPECT_EQ(MulDivRound(-5, 6, 4), -8);   // -7.5
  EXPECT_EQ(MulDivRound(22, 13, 8), 36);  // 35.75
}

TEST(MainWindowLayout, DisplayHostFromTemplateSitsOnTheSkinPanel) {
  EXPECT_EQ(TemplateRect(ID_DISPLAY), (WindowRect{8, 11, 8 + 212, 11 + 177}));
  EXPECT_EQ(TemplateRect(4242), WindowRect{});
}

TEST(MainWindowLayout, ButtonsHaveFixedPixelPositions) {
  struct Case { int id; WindowRect rect; };
  for (const Case& c : {Case{ID_SHOW_HINT, {11, 236, 106, 266}}, Case{ID_PLAY_HINT, {11, 267, 106, 297}},
                        Case{ID_AUTOPLAY, {121, 236, 216, 266}}, Case{ID_COLLAPSE, {121, 267, 216, 297}},
                        Case{ID_DISPLAY, {}}}) {
    EXPECT_EQ(FixedButtonRect(c.id), c.rect) << c.id;
  }
}

TEST(MainWindowLayout, TickerAreaHangsFromTheBottomRight) {
  EXPECT_EQ(TickerArea({227, 328}), (WindowRect{152, 311, 223, 325}));
  EXPECT_EQ(TickerArea({227, 96}), (WindowRect{152, 79, 223, 93}));
}

TEST(PaneLayout, RectanglesFollowTheBottomAndRightEdges) {
  const auto expanded = PaneRectangles({227, 328});
  EXPECT_EQ(expanded[0], (WindowRect{9, 307, 152, 324}));
  EXPECT_EQ(expanded[1], (WindowRect{168, 309, 227, 324}));
  EXPECT_EQ(expanded[2], (WindowRect{9, 190, 111, 203}));
  EXPECT_EQ(expanded[3], (WindowRect{112, 190, 222, 203}));
  EXPECT_EQ(expanded[4], (WindowRect{9, 208, 222, 223}));
  const auto collapsed = PaneRectangles({227, 96});
  for (int pane = 0; pane < kStatusPaneCount; ++pane) {
    EXPECT_EQ(collapsed[pane].top, expanded[pane].top - 232) << pane;
    EXPECT_EQ(collapsed[pane].left, expanded[pane].left) << pane;
  }
}

TEST(HighDpiRule, ScalesTheWindowByTheMeanResolution) {
  struct Case { int dpiX, dpiY; int height; };  // height 0: no change
  for (const Case& c : {Case{96, 96, 0}, Case{96, 97, 0}, Case{72, 72, 0}, Case{97, 97, 387},
                        Case{120, 120, 387}, Case{121, 121, 396}, Case{144, 144, 396},
                        Case{145, 145, 455}, Case{192, 192, 455}, Case{96, 146, 396}}) {
    const auto layout = HighDpiRule(c.dpiX, c.dpiY, {227, 328});
    if (c.height == 0) {
      EXPECT_FALSE(layout.has_value()) << c.dpiX << "x" << c.dpiY;
      continue;
    }
    ASSERT_TRUE(layout.has_value()) << c.dpiX << "x" << c.dpiY;
    EXPECT_EQ(layout->windowSize, (Size{233, c.height})) << c.dpiX << "x" << c.dpiY;
    EXPECT_EQ(layout->displayPanel, (WindowRect{8, 11, 228, 191}));
  }
}

TEST(ButtonPictures, FacePriorityIsPressedHotDisabledNormal) {
  struct Case { bool selected, hot, disabled; ButtonFace face; int picture; };
  for (const Case& c : {Case{true, true, true, ButtonFace::Pressed, 149},
                        Case{false, true, true, ButtonFace::Hot, 148},
                        Case{false, false, true, ButtonFace::Disabled, 163},
                        Case{false, false, false, ButtonFace::Normal, 147}}) {
    const ButtonFace face = ChooseFace(c.selected, c.hot, c.disabled);
    EXPECT_EQ(face, c.face);
    EXPECT_EQ(PictureFor(kShowHintPictures, face), c.picture);
  }
  EXPECT_EQ(PictureResourceName(kSkinPicture), "ui/156.png");
}

TEST(ButtonPictures, AutoPlayAndCollapseFollowTheWindowState) {
  struct Case { bool autoPlayOn, expanded; ButtonPictures autoPlay, collapse; HintButtonsEnabled hints; };
  for (const Case& c : {Case{false, true, kAutoPlayOffPictures, kCollapsePictures, {true, true}},
                        Case{true, true, kAutoPlayOnPictures, kCollapsePictures, {false, false}},
                        Case{false, false, kAutoPlayOffPictures, kExpandPictures, {false, true}},
                        Case{true, false, kAutoPlayOnPictures, kExpandPictures, {false, false}}}) {
    const std::string name = std::string(c.autoPlayOn ? "auto-play on" : "auto-play off") +
                             (c.expanded ? ", expanded" : ", collapsed");
    EXPECT_EQ(AutoPlayButtonPictures(c.autoPlayOn), c.autoPlay) << name;
    EXPECT_EQ(CollapseButtonPictures(c.expanded), c.collapse) << name;
    EXPECT_EQ(HintButtonsWhile(c.autoPlayOn, c.expanded), c.hints) << name;
  }
}

}  // namespace
}  // namespace karvelo
