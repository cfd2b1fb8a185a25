// The practice page on the in-memory desktop follows synthesized clicks like
// the real page: the game reacts, the window's pixels and title follow.
#include <gtest/gtest.h>

#include "practice/cpp/art.h"
#include "practice/cpp/fake_page.h"
#include "practice/cpp/table.h"

namespace karvelo::practice {
namespace {

class PracticeFakePage : public ::testing::Test {
 protected:
  // A click as the input layer makes it, at a window point of the page.
  void ClickWindowPoint(Point p) {
    const WindowRect& rect = desktop_.Window(page_.window()).rect;
    desktop_.MoveMouse({rect.left + p.x, rect.top + p.y});
    desktop_.Button(MouseButton::Left, true);
    desktop_.Button(MouseButton::Left, false);
  }
  Point AtAnchor(int32_t dx, int32_t dy) const {
    return {page_.AnchorInWindow().x + dx, page_.AnchorInWindow().y + dy};
  }
  Bitmap Shown() {
    const WindowRect& rect = desktop_.Window(page_.window()).rect;
    Bitmap out;
    desktop_.CaptureScreen(rect.left, rect.top, rect.right - 1, rect.bottom - 1, out);
    return out;
  }

  std::optional<Art> art_ = LoadArt();
  FakeDesktop desktop_;
  Table table_{art_.value(), "b", 99};  // throws, failing the test, without the art
  FakeTablePage page_{desktop_, table_, {100, 50, 900, 650}, {21, 34}};
};

TEST_F(PracticeFakePage, ShowsTheTableAtItsPlaceAndFollowsClicks) {
  Bitmap expected(800, 600, Rgb(11, 14, 28));
  table_.RenderInto(expected, {21, 34});
  EXPECT_EQ(Shown().pixels, expected.pixels);
  EXPECT_EQ(desktop_.Title(page_.window()), "Practice Table - hand 0 - tokens 1000");

  ClickWindowPoint(AtAnchor(-52, 197));  // DEAL
  EXPECT_EQ(table_.game().state().phase, Phase::Hold);
  ClickWindowPoint(AtAnchor(-373 + 75, 38));  // card 1
  EXPECT_TRUE(table_.game().state().held[1]);
  ClickWindowPoint({5, 5});  // the page around the table
  EXPECT_TRUE(table_.game().state().held[1]);
  ClickWindowPoint(AtAnchor(-52, 197));  // DRAW
  EXPECT_EQ(table_.game().state().phase, Phase::Betting);
  ASSERT_EQ(table_.game().log().size(), 1u);
  EXPECT_EQ(table_.game().log()[0].held, (std::vector<int>{1}));

  expected = Bitmap(800, 600, Rgb(11, 14, 28));
  table_.RenderInto(expected, {21, 34});
  EXPECT_EQ(Shown().pixels, expected.pixels);
  EXPECT_EQ(desktop_.Title(page_.window()), table_.Title());
}

TEST_F(PracticeFakePage, ClicksOnAWindowInFrontDoNotReachTheTable) {
  FakeWindow cover;
  cover.rect = {0, 0, 1280, 1024};
  desktop_.AddWindow(cover);
  ClickWindowPoint(AtAnchor(-52, 197));
  EXPECT_EQ(table_.game().state().phase, Phase::Betting);
}

}  // namespace
}  // namespace karvelo::practice
