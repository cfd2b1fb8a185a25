#include "support/wayland_practice_table.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/wayland/mutter_remote_session.h"
#include "screen/png_io.h"

namespace karvelo::test {

namespace fs = std::filesystem;

WaylandPracticeTable::WaylandPracticeTable(uint32_t seed, fs::path artefacts, const std::string& name)
    : seed(seed),
      artefacts(std::move(artefacts)),
      workDir(fs::temp_directory_path() / ("karvelo-" + name + "-" + std::to_string(getpid()))),
      desktop(std::make_unique<MutterRemoteSession>()) {}

WaylandPracticeTable::~WaylandPracticeTable() {
  chromium.reset();
  server.reset();
  fs::remove_all(workDir);
}

void WaylandPracticeTable::SetUp() {
  if (std::getenv("WAYLAND_DISPLAY") == nullptr || std::getenv("DISPLAY") != nullptr) {
    GTEST_SKIP() << "needs a native Wayland session without X11 (tests/support/with-xwayland --no-x11)";
  }
  ASSERT_TRUE(art.has_value()) << "the practice table's art cannot be read";
  ASSERT_TRUE(MutterRemoteSession::Offered());
  ASSERT_TRUE(desktop.Start()) << desktop.UnavailableReason();
  ASSERT_TRUE(desktop.Available()) << desktop.UnavailableReason();

  fs::remove_all(workDir);
  fs::create_directories(workDir);
  server = std::make_unique<PracticeServer>(workDir / "hands.jsonl");
  ASSERT_TRUE(server->started()) << "practice/server.py did not start";
  chromium = StartChromium(server->PageUrl("seed=" + std::to_string(seed) + "&x=20&y=20"), workDir / "profile", {0, 0},
                           {640, 560}, BrowserDisplay::Wayland);
}

bool WaylandPracticeTable::Capture(Bitmap& screen) {
  const Size size = desktop.ScreenSize();
  return desktop.CaptureScreen(0, 0, size.width - 1, size.height - 1, screen);
}

std::string WaylandPracticeTable::SaveScreen(const std::string& name) {
  fs::create_directories(artefacts);
  const fs::path path = artefacts / name;
  Bitmap shot;
  if (Capture(shot)) WritePngFile(path.string(), shot);
  return path.string();
}

std::vector<e2e::LoggedHand> WaylandPracticeTable::Hands() const {
  return e2e::ParseHands(server->Records()).value_or(std::vector<e2e::LoggedHand>{});
}

void WaylandPracticeTable::ExpectAdvisedHoldsAtMaxBet(const std::string& adviseExe,
                                                      const std::vector<e2e::LoggedHand>& hands) {
  const auto advised = e2e::AdvisedHolds(adviseExe, hands);
  ASSERT_TRUE(advised.has_value()) << "karvelo-advise did not answer";
  ASSERT_EQ(advised->size(), hands.size());
  for (size_t i = 0; i < hands.size(); ++i) {
    EXPECT_EQ(hands[i].held, (*advised)[i]) << "hand " << hands[i].hand << ": " << e2e::HandText(hands[i]);
    EXPECT_EQ(hands[i].bet, 5) << "hand " << hands[i].hand;
  }
}

}  // namespace karvelo::test
