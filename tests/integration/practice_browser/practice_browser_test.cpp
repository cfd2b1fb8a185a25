// Chromium shows the practice page at 100% zoom with exactly the pixels of the
// in-process renderer, reacts to real clicks like the in-process game, and
// posts each finished hand to the log server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "child_process.h"
#include "platform/x11/x11_desktop.h"
#include "practice/cpp/art.h"
#include "practice/cpp/frame.h"
#include "practice/cpp/table.h"
#include "screen/pixel_search.h"

namespace karvelo::practice {
namespace {

namespace fs = std::filesystem;
using test::ChildProcess;

// Waits (without asserting anything about time) until `done` holds or a
// generous limit passes.
bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

struct PageCase {
  const char* look;
  uint32_t seed;
  Point place;  // ?x=&y=
};

class PracticeBrowser : public ::testing::TestWithParam<PageCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.Available()) << desktop_.UnavailableReason();
    art_ = LoadArt();
    ASSERT_TRUE(art_.has_value());
    dir_ = fs::temp_directory_path() / ("karvelo-browser-" + std::to_string(getpid()) + "-" + GetParam().look);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    chromium_.reset();
    server_.reset();
    fs::remove_all(dir_);
  }

  std::string StartServer() {
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"python3", KARVELO_SOURCE_DIR "/practice/server.py", "0", LogPath().string()}, true);
    const std::string line = server_->ReadLine();
    return line.rfind("port ", 0) == 0 ? line.substr(5) : "";
  }

  void StartChromium(const std::string& url) {
    chromium_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"/usr/bin/chromium", "--no-sandbox", "--test-type", "--disable-gpu", "--no-first-run",
                                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                 "--user-data-dir=" + (dir_ / "profile").string(), "--app=" + url,
                                 "--window-position=30,20", "--window-size=820,640"},
        false);
  }

  WindowId WindowTitled(const std::string& title) {
    for (WindowId w : desktop_.TopLevelWindows()) {
      if (desktop_.Title(w) == title) return w;
    }
    return 0;
  }

  // The screen position of the canvas when the screen shows `frame` there:
  // found by the frame's own anchor piece, then compared pixel for pixel.
  std::optional<Point> FindFrame(const Bitmap& frame, int* mismatches = nullptr) {
    const Size screenSize = desktop_.ScreenSize();
    Bitmap screen;
    if (!desktop_.CaptureScreen(0, 0, screenSize.width - 1, screenSize.height - 1, screen)) return std::nullopt;
    const Point anchor = art_->layout.anchor;
    Bitmap piece(15, 31);
    for (int32_t y = 0; y < piece.height; ++y) {
      for (int32_t x = 0; x < piece.width; ++x) piece.at(x, y) = frame.at(anchor.x - 7 + x, anchor.y - 15 + y);
    }
    Point centre;
    const int saved = matchTolerance;
    matchTolerance = 0;
    const bool found = FindTemplate(screen, piece, centre);
    matchTolerance = saved;
    if (!found) return std::nullopt;
    const Point origin{centre.x - anchor.x, centre.y - anchor.y};
    int different = 0;
    for (int32_t y = 0; y < frame.height; ++y) {
      for (int32_t x = 0; x < frame.width; ++x) {
        const int32_t sx = origin.x + x, sy = origin.y + y;
        const bool inside = sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height;
        if (!inside || screen.at(sx, sy) != frame.at(x, y)) ++different;
      }
    }
    if (mismatches) *mismatches = different;
    return different == 0 ? std::optional<Point>(origin) : std::nullopt;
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
    EXPECT_TRUE(WaitUntil([&] { return FindFrame(expected, &mismatches) == origin; }))
        << "after a click at canvas (" << canvas.x << ", " << canvas.y << "): " << mismatches
        << " pixels differ from the in-process frame";
  }

  fs::path LogPath() const { return dir_ / "hands.jsonl"; }

  X11Desktop desktop_;
  std::optional<Art> art_;
  fs::path dir_;
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> chromium_;
};

TEST_P(PracticeBrowser, ShowsTheInProcessFramesAndLogsTheHand) {
  const PageCase& c = GetParam();
  const std::string port = StartServer();
  ASSERT_FALSE(port.empty());
  StartChromium("http://127.0.0.1:" + port + "/index.html?seed=" + std::to_string(c.seed) + "&x=" +
                std::to_string(c.place.x) + "&y=" + std::to_string(c.place.y) + "&look=" + c.look);
  Table table(*art_, c.look, c.seed);

  WindowId window = 0;
  ASSERT_TRUE(WaitUntil([&] { return (window = WindowTitled(table.Title())) != 0; }))
      << "no window titled " << table.Title();
  std::optional<Point> origin;
  int mismatches = -1;
  ASSERT_TRUE(WaitUntil([&] { return (origin = FindFrame(table.Render(), &mismatches)).has_value(); }))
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
  EXPECT_TRUE(WaitUntil([&] { return WindowTitled(table.Title()) == window; })) << table.Title();

  ASSERT_EQ(table.game().log().size(), 1u);
  const HandRecord& hand = table.game().log()[0];
  std::string line;
  ASSERT_TRUE(WaitUntil([&] {
    std::ifstream in(LogPath());
    return static_cast<bool>(std::getline(in, line));
  }));
  const nlohmann::json record = nlohmann::json::parse(line);
  std::vector<std::string> dealt, final;
  for (int card : hand.dealt) dealt.push_back(CardCode(card));
  for (int card : hand.final) final.push_back(CardCode(card));
  EXPECT_EQ(record.at("hand"), 1);
  EXPECT_EQ(record.at("seed"), c.seed);
  EXPECT_EQ(record.at("dealt").get<std::vector<std::string>>(), dealt);
  EXPECT_EQ(record.at("held").get<std::vector<int>>(), (std::vector<int>{0, 2}));
  EXPECT_EQ(record.at("final").get<std::vector<std::string>>(), final);
  EXPECT_EQ(record.at("bet"), 2);
  EXPECT_EQ(record.at("win"), hand.win);
  EXPECT_EQ(record.at("tokens"), hand.tokens);
}

INSTANTIATE_TEST_SUITE_P(Looks, PracticeBrowser,
                         ::testing::Values(PageCase{"a", 20240611, {37, 23}}, PageCase{"frame-small", 7, {0, 0}}),
                         [](const auto& info) {
                           std::string name = info.param.look;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace karvelo::practice
