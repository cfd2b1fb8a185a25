// The session report page: totals, the two charts with one point per hand,
// written beside the log and handed to the shell as a file.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/session_report.h"
#include "platform/fake/recording_shell.h"
#include "support/file_text.h"
#include "support/temp_dir.h"
#include "unit/trainer/judged_hand.h"

namespace karvelo {
namespace {

// The points attribute of the polyline with this id.
std::vector<std::string> Points(const std::string& page, const std::string& id) {
  const size_t at = page.find("<polyline id=\"" + id + "\"");
  EXPECT_NE(at, std::string::npos) << id;
  const size_t from = page.find("points=\"", at) + 8;
  const std::string points = page.substr(from, page.find('"', from) - from);
  std::vector<std::string> list;
  size_t start = 0;
  while (start < points.size()) {
    const size_t end = std::min(points.find(' ', start), points.size());
    list.push_back(points.substr(start, end - start));
    start = end + 1;
  }
  return list;
}

const std::vector<SessionHand> kSession{
    test::JudgedHand("Jh Qh Kh Ah 2c", 0b11111, 995, false),  // gave up 92.77 coins
    test::JudgedHand("9c 9s 9h 9d 3c", 0b01111, 1115, true),  // auto-played: not the player's
    test::JudgedHand("9c 9s 9h 9d 3c", 0b11111, 1235, false),  // as good as the best
};

TEST(SessionReport, PageShowsTotalsAndAPointPerHand) {
  const std::string page = SessionReportPage(kSession);
  EXPECT_NE(page.find("<tr><th>Hands played</th><td>3</td></tr>"), std::string::npos);
  EXPECT_NE(page.find("<tr><th>Held by hand</th><td>2</td></tr>"), std::string::npos);
  EXPECT_NE(page.find("<tr><th>Mistakes</th><td>1</td></tr>"), std::string::npos);
  EXPECT_NE(page.find("<tr><th>Cost of mistakes</th><td>92.77 coins</td></tr>"), std::string::npos);
  EXPECT_NE(page.find("<tr><th>Tokens at the end</th><td>1235</td></tr>"), std::string::npos);
  const std::vector<std::string> tokens = Points(page, "tokens");
  const std::vector<std::string> cost = Points(page, "cost");
  ASSERT_EQ(tokens.size(), 3u);
  ASSERT_EQ(cost.size(), 3u);
  // Tokens rise from the lowest (bottom of the plot, y 200) to the highest (top, y 40).
  EXPECT_EQ(tokens.front(), "40.0,200.0");
  EXPECT_EQ(tokens.back(), "600.0,40.0");
  // The cost jumps at the first hand and stays: all three at the top.
  EXPECT_EQ(cost, (std::vector<std::string>{"40.0,40.0", "320.0,40.0", "600.0,40.0"}));
  EXPECT_EQ(page.find("<script"), std::string::npos);
}

TEST(SessionReport, AnEmptySessionStillMakesAPage) {
  const std::string page = SessionReportPage({});
  EXPECT_NE(page.find("<tr><th>Hands played</th><td>0</td></tr>"), std::string::npos);
  EXPECT_TRUE(Points(page, "tokens").empty());
}

TEST(SessionReport, WrittenBesideTheLogAndOpenedAsAFile) {
  test::TempDir dir;
  const std::string path = (dir.path() / "karvelo" / "session-report.html").string();
  RecordingShell shell;
  EXPECT_TRUE(OpenSessionReport(kSession, path, shell));
  EXPECT_EQ(shell.opened, std::vector<std::string>{path});
  EXPECT_EQ(test::FileText(path), SessionReportPage(kSession));

  RecordingShell unused;
  EXPECT_FALSE(OpenSessionReport(kSession, (dir.path() / "karvelo").string(), unused)) << "a folder is no file";
  EXPECT_TRUE(unused.opened.empty());
}

}  // namespace
}  // namespace karvelo
