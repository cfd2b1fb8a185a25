// Chromium shows the practice page at 100% zoom with exactly the pixels of the
// in-process renderer, reacts to real clicks like the in-process game, and
// posts each finished hand to the log server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/x11/x11_desktop.h"
#include "practice/cpp/art.h"
#include "practice/cpp/frame.h"
#include "practice/cpp/table.h"
#include "support/practice_page.h"

namespace karvelo::practice {
namespace {

namespace fs = std::filesystem;
using test::FindFrame;
using test::PracticeServer;
using test::WaitUntil;
using test::WindowTitled;

struct PageCase {
  const char* look;
  uint32_t seed;
  Point place;  // ?x=&y=
  const char* pay;  // ?pay=
  int win;          // of the hand played: held cards 0 and 2 at a bet of 2
};

class PracticeBrowser : public ::testing::TestWithParam<PageCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.Available()) << desktop_.UnavailableReason();
    art_ = LoadArt();
    ASSERT_TRUE(art_.has_value());
    dir_ = fs::temp_directory_path() /
           ("karvelo-browser-" + std::to_string(getpid()) + "-" + GetParam().look + "-" + GetParam().pay);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    chromium_.reset();
    server_.reset();
    fs::remove_all(dir_);
  }

  bool StartServer() {
    server_ = std::make_unique<PracticeServer>(LogPath());
    return server_->started();
  }

  void StartChromium(const std::string& query) {
    chromium_ = test::StartChromium(server_->PageUrl(query), dir_ / "profile", {30, 20}, {820, 640});
  }

  // Clicks the page and the in-process table at the same canvas point, then
  // waits until the screen shows the in-process frame again.
  void ClickBoth(Table& table, Point origin, Point canvas) {
    const Point screen{origin.x + canvas.x, origin.y + canvas.y};
    desktop_.MoveMouse(screen);
    desktop_.Button(MouseButton::Left, true);
    desktop_.Button(MouseButton::Left, false);
    table.Click(canvas);
    const Bitmap expected = table.Render();
    int mismatches = -1;
    EXPECT_TRUE(WaitUntil([&] { return FindFrame(desktop_, *art_, expected, &mismatches) == origin; }))
        << "after a click at canvas (" << canvas.x << ", " << canvas.y << "): " << mismatches
        << " pixels differ from the in-process frame";
  }

  fs::path LogPath() const { return dir_ / "hands.jsonl"; }

  X11Desktop desktop_;
  std::optional<Art> art_;
  fs::path dir_;
  std::unique_ptr<PracticeServer> server_;
  std::unique_ptr<test::ChildProcess> chromium_;
};

TEST_P(PracticeBrowser, ShowsTheInProcessFramesAndLogsTheHand) {
  const PageCase& c = GetParam();
  ASSERT_TRUE(StartServer());
  StartChromium("seed=" + std::to_string(c.seed) + "&x=" +
                std::to_string(c.place.x) + "&y=" + std::to_string(c.place.y) + "&look=" + c.look + "&pay=" + c.pay);
  // The pay table shown follows the page's: every frame is compared.
  Table table(*art_, c.look, c.seed, PayTableOf(c.pay));

  WindowId window = 0;
  ASSERT_TRUE(WaitUntil([&] { return (window = WindowTitled(desktop_, table.Title())) != 0; }))
      << "no window titled " << table.Title();
  std::optional<Point> origin;
  int mismatches = -1;
  ASSERT_TRUE(WaitUntil([&] { return (origin = FindFrame(desktop_, *art_, table.Render(), &mismatches)).has_value(); }))
      << mismatches << " pixels differ from the in-process frame";
  WindowRect rect;
  ASSERT_TRUE(desktop_.GetWindowRect(window, rect));
  // The canvas sits at ?x=&y= in the page, below the window manager's frame
  // (a pixel or so at the side, a title bar above).
  EXPECT_GE(origin->x - rect.left - c.place.x, 0);
  EXPECT_LE(origin->x - rect.left - c.place.x, 8);
  EXPECT_GE(origin->y - rect.top - c.place.y, 0);
  EXPECT_LE(origin->y - rect.top - c.place.y, 40);

  // The reader's click points: BET ONE, DEAL, cards 0 and 2, DRAW.
  const Point a = table.Anchor();
  ClickBoth(table, *origin, {a.x - 328, a.y + 197});
  ClickBoth(table, *origin, {a.x - 52, a.y + 197});
  ClickBoth(table, *origin, {a.x - 373, a.y + 38});
  ClickBoth(table, *origin, {a.x - 373 + 150, a.y + 38});
  ClickBoth(table, *origin, {a.x - 52, a.y + 197});
  EXPECT_TRUE(WaitUntil([&] { return WindowTitled(desktop_, table.Title()) == window; })) << table.Title();

  ASSERT_EQ(table.game().log().size(), 1u);
  const HandRecord& hand = table.game().log()[0];
  std::vector<nlohmann::json> records;
  ASSERT_TRUE(WaitUntil([&] { return !(records = server_->Records()).empty(); }));
  const nlohmann::json& record = records[0];
  std::vector<std::string> dealt, final;
  for (int card : hand.dealt) dealt.push_back(CardCode(card));
  for (int card : hand.final) final.push_back(CardCode(card));
  EXPECT_EQ(record.at("hand"), 1);
  EXPECT_EQ(record.at("seed"), c.seed);
  EXPECT_EQ(record.at("dealt").get<std::vector<std::string>>(), dealt);
  EXPECT_EQ(record.at("held").get<std::vector<int>>(), (std::vector<int>{0, 2}));
  EXPECT_EQ(record.at("final").get<std::vector<std::string>>(), final);
  EXPECT_EQ(record.at("bet"), 2);
  EXPECT_EQ(hand.win, c.win);
  EXPECT_EQ(record.at("win"), hand.win);
  EXPECT_EQ(record.at("tokens"), hand.tokens);
}

INSTANTIATE_TEST_SUITE_P(Looks, PracticeBrowser,
                         ::testing::Values(PageCase{"a", 20240611, {37, 23}, "9-6", 0},
                                           PageCase{"frame-small", 7, {0, 0}, "9-6", 0},
                                           // Seed 48 draws a full house: 8 a coin on 8/5, 9 on 9/6.
                                           PageCase{"a", 48, {12, 5}, "8-5", 16}),
                         [](const auto& info) {
                           std::string name = std::string(info.param.look) + info.param.pay;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace karvelo::practice
