// The session report in real Chromium (headless): the page parses into the
// totals table and both charts, and the charts' lines are drawn in their colours.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/session_report.h"
#include "platform/fake/recording_shell.h"
#include "screen/png_io.h"
#include "support/child_process.h"
#include "support/file_text.h"
#include "support/temp_dir.h"
#include "unit/trainer/judged_hand.h"

namespace karvelo {
namespace {

// Runs headless Chromium on the file with extra arguments; its standard output
// (the DOM for --dump-dom) goes to `output`.
bool RunChromium(const test::TempDir& dir, const std::string& page, const std::vector<std::string>& extra,
                 const std::string& output) {
  std::vector<std::string> argv{"/usr/bin/chromium",   "--headless",     "--no-sandbox",
                                "--disable-gpu",       "--no-first-run", "--disable-background-networking",
                                "--user-data-dir=" + dir.File("profile"), "--window-size=800,1000"};
  argv.insert(argv.end(), extra.begin(), extra.end());
  argv.push_back("file://" + page);
  test::ChildProcess chromium(argv, true, dir.File("chromium.log"));
  std::string dom;
  for (std::string line = chromium.ReadLine(); !line.empty() || chromium.Running(); line = chromium.ReadLine()) {
    dom += line + "\n";
    if (line.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::ofstream(output) << dom;
  return WIFEXITED(chromium.waitStatus()) && WEXITSTATUS(chromium.waitStatus()) == 0;
}

int CountColour(const Bitmap& picture, uint32_t rgb) {
  int count = 0;
  for (const uint32_t pixel : picture.pixels) count += (pixel & 0xFFFFFF) == rgb;
  return count;
}

TEST(SessionReportInChromium, ShowsTheTotalsAndDrawsBothCharts) {
  test::TempDir dir;
  const std::vector<SessionHand> session{test::JudgedHand("Jh Qh Kh Ah 2c", 0b11111, 995),
                                         test::JudgedHand("9c 9s 9h 9d 3c", 0b01111, 1115),
                                         test::JudgedHand("8c 8s 8h Kc Kd", 0b01111, 1110),
                                         test::JudgedHand("2c 4d 7h 9s 3c", 0, 1105)};
  const std::string page = dir.File("session-report.html");
  RecordingShell shell;
  ASSERT_TRUE(OpenSessionReport(session, page, shell));

  ASSERT_TRUE(RunChromium(dir, page, {"--dump-dom"}, dir.File("dom.html"))) << test::FileText(dir.File("chromium.log"));
  const std::string dom = test::FileText(dir.File("dom.html"));
  EXPECT_NE(dom.find("<td>4</td>"), std::string::npos) << dom;
  EXPECT_NE(dom.find("<th>Mistakes</th><td>2</td>"), std::string::npos) << dom;
  EXPECT_NE(dom.find("<polyline id=\"tokens\""), std::string::npos) << dom;
  EXPECT_NE(dom.find("<polyline id=\"cost\""), std::string::npos) << dom;

  const std::string shot = dir.File("report.png");
  ASSERT_TRUE(RunChromium(dir, page, {"--screenshot=" + shot, "--hide-scrollbars"}, dir.File("shot.log")))
      << test::FileText(dir.File("chromium.log"));
  const Bitmap picture = ReadPngFile(shot);
  ASSERT_FALSE(picture.empty());
  // Three segments of each line, two pixels wide: far more than a hundred pixels in the line's own colour.
  EXPECT_GT(CountColour(picture, Rgb(0x1f, 0x5f, 0xbf)), 100) << "tokens line";
  EXPECT_GT(CountColour(picture, Rgb(0xc0, 0x39, 0x2b)), 100) << "cost line";
}

}  // namespace
}  // namespace karvelo
