// karvelo-inspect --live on a real X display with openbox: it looks for the
// game in every top-level window, front to back, with the program's own
// window rules, and says which window it chose or why it passed each over.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/card.h"
#include "engine/hand_text.h"
#include "integration/x11/test_window.h"
#include "practice/cpp/art.h"
#include "practice/cpp/table.h"
#include "support/tool_run.h"

namespace karvelo {
namespace {

using testing_x11::TestDisplay;
using testing_x11::TestWindow;
using testing_x11::WindowLayout;

constexpr Point kCanvasInWindow{20, 20};

// A browser-like window whose inside shows the table's frame.
WindowLayout TableWindow(const practice::Table& table) {
  WindowLayout layout{.className = "Chromium", .title = "Practice Table", .position = {60, 60}, .size = {640, 500}};
  layout.background = 0x0b0e1c;
  const Bitmap frame = table.Render();
  for (int32_t y = 0; y < frame.height; ++y) {
    for (int32_t x = 0; x < frame.width; ++x) {
      layout.pixels.push_back({{kCanvasInWindow.x + x, kCanvasInWindow.y + y}, frame.at(x, y)});
    }
  }
  return layout;
}

std::string CardsLine(const practice::Table& table) {
  std::string line = "cards:";
  const practice::TableState& state = table.game().state();
  for (int i = 0; i < 5; ++i) {
    const int c = state.cards[i];  // rank c % 13 from the two, suit c / 13 in the order clubs, spades, hearts, diamonds
    line += " " + CardText(card(c % 13 + 2, c / 13 + 1)) + (state.held[i] ? "*" : "");
  }
  return line + "\n";
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class InspectLive : public testing::Test {
 protected:
  InspectLive() : table(art.value(), "a", 11) {
    table.game().DealOrDraw();
    table.game().ToggleHold(3);
  }

  TestDisplay& display = TestDisplay::Shared();
  std::optional<practice::Art> art = practice::LoadArt();
  practice::Table table;
};

TEST_F(InspectLive, ChoosesTheFrontmostWindowShowingTheGameAndSaysWhyOthersWereNot) {
  const TestWindow game(display, TableWindow(table));
  const TestWindow notes(display, WindowLayout{.className = "Gedit", .title = "Notes", .position = {760, 60},
                                               .size = {480, 500}});
  const TestWindow small(display, WindowLayout{.className = "XTerm", .title = "terminal", .position = {800, 620},
                                               .size = {300, 200}});
  const TestWindow dock(display, WindowLayout{.className = "Panel", .title = "panel", .position = {0, 900},
                                              .size = {1280, 100}, .windowType = "_NET_WM_WINDOW_TYPE_DOCK"});

  const ToolRun run = RunTool(KARVELO_INSPECT, "--live");
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(Has(run.out, "rejected: \"Notes\" class \"Gedit\"")) << run.out;
  EXPECT_TRUE(Has(run.out, "no game in it")) << run.out;
  EXPECT_TRUE(Has(run.out, "\"terminal\" class \"XTerm\"")) << run.out;
  EXPECT_TRUE(Has(run.out, "smaller than 451 x 401")) << run.out;
  EXPECT_TRUE(Has(run.out, "not an application window")) << run.out;
  EXPECT_TRUE(Has(run.out, "chosen: the frontmost window that shows the game\nwindow: \"Practice Table\" class "
                           "\"Chromium\"")) << run.out;
  EXPECT_TRUE(Has(run.out, CardsLine(table))) << run.out;
  EXPECT_FALSE(Has(run.out, "rejected: \"Practice Table\"")) << run.out;
}

TEST_F(InspectLive, ListsEveryWindowItPassedOverWhenNoneShowsTheGame) {
  const TestWindow game(display, TableWindow(table));
  // Another window over the table's anchor art hides the game.
  const Point anchor{60 + kCanvasInWindow.x + table.Anchor().x, 60 + kCanvasInWindow.y + table.Anchor().y};
  const TestWindow cover(display, WindowLayout{.className = "XTerm", .title = "terminal",
                                               .position = {anchor.x - 40, anchor.y - 60}, .size = {300, 200}});

  const ToolRun run = RunTool(KARVELO_INSPECT, "--live");
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_TRUE(Has(run.out, "rejected: \"terminal\" class \"XTerm\"")) << run.out;
  EXPECT_TRUE(Has(run.out, "rejected: \"Practice Table\" class \"Chromium\"")) << run.out;
  EXPECT_TRUE(Has(run.out, "no game in it")) << run.out;
  EXPECT_TRUE(Has(run.out, "window: none shows the game\n")) << run.out;
}

}  // namespace
}  // namespace karvelo
