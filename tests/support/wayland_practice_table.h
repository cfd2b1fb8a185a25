#pragma once
// The scene of the end-to-end tests on a native Wayland desktop
// (tests/support/with-xwayland --no-x11): mutter's remote-desktop session for
// the test's own eyes and hands, the practice server, and Chromium showing the
// table as a Wayland client, which no X11 program can see.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/wayland/wayland_desktop.h"
#include "practice/cpp/art.h"
#include "support/child_process.h"
#include "support/hand_log.h"
#include "support/practice_page.h"

namespace karvelo::test {

class WaylandPracticeTable : public ::testing::Test {
 protected:
  // `seed` deals the table's cards; screenshots go to `artefacts`; the work
  // folder (server log, browser profile) is named after `name`.
  WaylandPracticeTable(uint32_t seed, std::filesystem::path artefacts, const std::string& name);
  ~WaylandPracticeTable() override;

  // Skips without a native Wayland session; else starts the session (mutter's
  // service, which asks nobody), the server and Chromium.
  void SetUp() override;

  // The whole screen as the session's screen cast shows it.
  bool Capture(Bitmap& screen);
  // Saves the screen among the artefacts; its path, for a failure message.
  std::string SaveScreen(const std::string& name);
  // The hands the table has logged so far.
  std::vector<e2e::LoggedHand> Hands() const;
  // Every hand held the cards karvelo-advise holds, at the maximum bet.
  void ExpectAdvisedHoldsAtMaxBet(const std::string& adviseExe, const std::vector<e2e::LoggedHand>& hands);

  const uint32_t seed;
  const std::filesystem::path artefacts;
  const std::filesystem::path workDir;
  std::optional<practice::Art> art = practice::LoadArt();
  WaylandDesktop desktop;
  std::unique_ptr<PracticeServer> server;
  std::unique_ptr<ChildProcess> chromium;
};

}  // namespace karvelo::test
