// karvelo-inspect FILE.png prints what the game reader sees in a screenshot.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>

#include "practice/cpp/art.h"
#include "practice/cpp/table.h"
#include "screen/png_io.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace karvelo {
namespace {

namespace fs = std::filesystem;

class InspectScreenshot : public ::testing::Test {
 protected:
  // A screenshot 900 x 700 with the table's canvas at (200, 150), retouched
  // when asked.
  fs::path Screenshot(const practice::Table& table, const std::function<void(Bitmap&)>& retouch = {}) {
    Bitmap screen(900, 700, Rgb(20, 60, 30));
    table.RenderInto(screen, {200, 150});
    if (retouch) retouch(screen);
    const fs::path path = dir.path() / "screen.png";
    EXPECT_TRUE(WritePngFile(path.string(), screen));
    return path;
  }

  const test::TempDir dir{"karvelo-inspect-test"};
  std::optional<practice::Art> art = practice::LoadArt();
};

TEST_F(InspectScreenshot, PrintsWindowAnchorSignatureCardsBetAndTokens) {
  practice::Table table(art.value(), "a", 11);
  table.game().BetOne();
  table.game().DealOrDraw();
  table.game().ToggleHold(2);
  const ToolRun run = RunTool(KARVELO_INSPECT, Screenshot(table).string());
  ASSERT_EQ(run.status, 0) << run.err;

  const practice::TableState& state = table.game().state();
  std::string cards = "cards:";
  for (int i = 0; i < 5; ++i) {
    // The practice table names the ten "T", as the reader's card text does; only the suit letter differs in case.
    std::string code = practice::CardCode(state.cards[i]);
    code[1] = static_cast<char>(std::tolower(code[1]));
    cards += " " + code + (state.held[i] ? "*" : "");
  }
  const Point anchor{200 + table.Anchor().x, 150 + table.Anchor().y};
  EXPECT_NE(run.out.find("anchor: " + std::to_string(anchor.x) + "," + std::to_string(anchor.y)), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("signature: ...............X....\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(cards + "\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("bet: 2\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("tokens: 998\n"), std::string::npos) << run.out;
}

TEST_F(InspectScreenshot, SaysWhetherTheRankTheSuitOrBothOfACardWereNotRead) {
  practice::Table table(art.value(), "a", 11);
  table.game().DealOrDraw();
  const Point anchor{200 + table.Anchor().x, 150 + table.Anchor().y};
  // Whitens part of a card's corner (29 x 23 pixels), given from its top left.
  const auto whiten = [&](Bitmap& screen, int card, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const Point corner{anchor.x - 378 + 75 * card, anchor.y + 33};
    for (int32_t y = corner.y + top; y <= corner.y + bottom; ++y) {
      for (int32_t x = corner.x + left; x <= corner.x + right; ++x) screen.at(x, y) = Rgb(255, 255, 255);
    }
  };
  const ToolRun run = RunTool(KARVELO_INSPECT, Screenshot(table, [&](Bitmap& screen) {
                                                 whiten(screen, 1, 0, 19, 29, 23);
                                                 whiten(screen, 3, 15, 0, 29, 23);
                                                 whiten(screen, 4, 0, 0, 29, 23);
                                               }).string());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("not read: card 2 rank, card 4 suit, card 5 rank and suit\n"), std::string::npos) << run.out;
}

TEST_F(InspectScreenshot, SaysWhenNoGameIsShown) {
  const fs::path path = dir.path() / "empty.png";
  ASSERT_TRUE(WritePngFile(path.string(), Bitmap(800, 600, Rgb(200, 200, 200))));
  const ToolRun run = RunTool(KARVELO_INSPECT, path.string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("anchor: not found"), std::string::npos) << run.out;
}

TEST_F(InspectScreenshot, RefusesWhatIsNotAPicture) {
  const fs::path path = dir.path() / "notes.png";
  std::ofstream(path) << "not a picture";
  for (const fs::path& file : {path, dir.path() / "missing.png"}) {
    const ToolRun run = RunTool(KARVELO_INSPECT, file.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("not a readable PNG picture"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace karvelo
