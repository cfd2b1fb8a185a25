// Auto-play on a native Wayland desktop (tests/support/with-xwayland
// --no-x11): Chromium shows the practice table as a Wayland client, which no
// X11 program can see; the reader finds the table in the monitor's screen-cast
// stream and the clicks go through mutter's remote-desktop session. The
// table's own hand log is the witness: each hand's holds are karvelo-advise's,
// so every click landed on the card meant.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/engine_state.h"
#include "platform/posix/process_random.h"
#include "platform/wayland/mutter_remote_session.h"
#include "platform/wayland/wayland_desktop.h"
#include "practice/cpp/art.h"
#include "practice/cpp/table.h"
#include "screen/png_io.h"
#include "settings/settings.h"
#include "support/hand_log.h"
#include "support/play_rig.h"
#include "support/practice_page.h"

namespace karvelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::LoggedHand;

constexpr size_t kHandsWanted = 10;
constexpr uint32_t kSeed = 77031;
constexpr uint32_t kSliceMs = 20;

// Ends every remote-desktop session mutter has, as the desktop does when the
// user stops sharing the screen.
int EndMutterSessions() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return 0;
  const char* sessions = "/org/gnome/Mutter/RemoteDesktop/Session";
  GVariant* xml = g_dbus_connection_call_sync(bus, "org.gnome.Mutter.RemoteDesktop", sessions,
                                              "org.freedesktop.DBus.Introspectable", "Introspect", nullptr,
                                              G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  int ended = 0;
  if (xml != nullptr) {
    const gchar* text = nullptr;
    g_variant_get(xml, "(&s)", &text);
    if (GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(text, nullptr)) {
      for (GDBusNodeInfo** child = node->nodes; child != nullptr && *child != nullptr; ++child) {
        const std::string path = std::string(sessions) + "/" + (*child)->path;
        GVariant* reply = g_dbus_connection_call_sync(bus, "org.gnome.Mutter.RemoteDesktop", path.c_str(),
                                                      "org.gnome.Mutter.RemoteDesktop.Session", "Stop", nullptr,
                                                      nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
        if (reply != nullptr) ++ended, g_variant_unref(reply);
      }
      g_dbus_node_info_unref(node);
    }
    g_variant_unref(xml);
  }
  g_object_unref(bus);
  return ended;
}

fs::path Artefacts() {
  fs::create_directories(KARVELO_E2E_ARTEFACTS);
  return KARVELO_E2E_ARTEFACTS;
}

class WaylandAutoPlay : public ::testing::Test {
 protected:
  ~WaylandAutoPlay() override {
    chromium.reset();
    server.reset();
  }

  void SetUp() override {
    if (getenv("WAYLAND_DISPLAY") == nullptr || getenv("DISPLAY") != nullptr) {
      GTEST_SKIP() << "needs a native Wayland session without X11 (tests/support/with-xwayland --no-x11)";
    }
    ASSERT_TRUE(art.has_value()) << "the practice table's art cannot be read";
    ASSERT_TRUE(MutterRemoteSession::Offered());
    ASSERT_TRUE(desktop.Start()) << desktop.UnavailableReason();
    ASSERT_TRUE(desktop.Available()) << desktop.UnavailableReason();

    fs::remove_all(workDir);
    fs::create_directories(workDir);
    server = std::make_unique<test::PracticeServer>(workDir / "hands.jsonl");
    ASSERT_TRUE(server->started()) << "practice/server.py did not start";
    chromium = test::StartChromium(server->PageUrl("seed=" + std::to_string(kSeed) + "&x=20&y=20"),
                                   workDir / "profile", {0, 0}, {640, 560}, test::BrowserDisplay::Wayland);
  }

  // Runs the controller's timers on a virtual clock kept in step with real
  // time, so the browser and the compositor see the usual pace.
  template <class Done>
  bool RunFor(std::chrono::milliseconds limit, Done done) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      rig.host.Advance(kSliceMs);
      while (engineBusy.load(std::memory_order_acquire)) std::this_thread::yield();
      std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
    }
    return true;
  }

  std::vector<LoggedHand> Hands() {
    return e2e::ParseHands(server->Records()).value_or(std::vector<LoggedHand>{});
  }

  void SaveScreen(const std::string& name) {
    const Size size = desktop.ScreenSize();
    Bitmap shot;
    if (desktop.CaptureScreen(0, 0, size.width - 1, size.height - 1, shot)) {
      WritePngFile((Artefacts() / name).string(), shot);
    }
  }

  std::optional<practice::Art> art = practice::LoadArt();
  WaylandDesktop desktop{std::make_unique<MutterRemoteSession>()};
  fs::path workDir = fs::temp_directory_path() / ("karvelo-wayland-e2e-" + std::to_string(getpid()));
  std::unique_ptr<test::PracticeServer> server;
  std::unique_ptr<test::ChildProcess> chromium;

  ManualClock clock{0x10000u};
  ProcessRandom random;
  test::PlayRig rig{desktop, clock, random};
};

TEST_F(WaylandAutoPlay, PlaysTenHandsInAWaylandBrowserWithTheAdvisedHolds) {
  // The first frame of the table in the stream: mutter sends frames only on
  // damage, so this also shows the last frame is kept between them.
  const practice::Table first(*art, "a", kSeed);
  ASSERT_TRUE(test::WaitUntil([&] { return test::FindFrame(desktop, *art, first.Render()).has_value(); }, 60s))
      << (SaveScreen("no-table.png"), "the stream does not show the practice table (no-table.png)");

  settings.PlaySpeed = 1;
  settings.BetMax = true;
  settings.EditValue = 0;
  settings.PlayTime = 6;
  settings.AlwaysPlayAgain = true;
  rig.controller.ShowInitialStatistics();
  rig.controller.Start();
  ASSERT_TRUE(RunFor(20s, [&] { return rig.screen.IsReady(); }))
      << (SaveScreen("not-read.png"), "the table was not found in the stream: ") << rig.view.Pane(0);
  EXPECT_EQ(rig.screen.gameWindow(), WaylandDesktop::kMonitorWindow);

  rig.controller.ToggleAutoPlay();
  ASSERT_TRUE(rig.controller.state().autoPlayOn);
  const bool played =
      RunFor(75s, [&] { return Hands().size() >= kHandsWanted || !rig.controller.state().autoPlayOn; });
  SaveScreen("wayland.png");
  ASSERT_TRUE(played) << Hands().size() << " hands played; status: " << rig.view.Pane(0);
  ASSERT_TRUE(rig.controller.state().autoPlayOn) << "auto-play stopped: " << rig.view.Pane(0);
  rig.controller.ToggleAutoPlay();

  const std::vector<LoggedHand> hands = Hands();
  ASSERT_GE(hands.size(), kHandsWanted);
  const auto advised = e2e::AdvisedHolds(KARVELO_ADVISE_EXE, hands);
  ASSERT_TRUE(advised.has_value()) << "karvelo-advise did not answer";
  ASSERT_EQ(advised->size(), hands.size());
  for (size_t i = 0; i < hands.size(); ++i) {
    EXPECT_EQ(hands[i].held, (*advised)[i]) << "hand " << hands[i].hand << ": " << e2e::HandText(hands[i]);
    EXPECT_EQ(hands[i].bet, 5) << "hand " << hands[i].hand;
  }

  // The desktop ends the session: nothing is read from the last frame any
  // more, and the status line says why.
  ASSERT_EQ(EndMutterSessions(), 1);
  EXPECT_TRUE(RunFor(5s, [&] { return rig.view.Pane(0) == "The screen share was ended"; })) << rig.view.Pane(0);
  EXPECT_FALSE(desktop.Available());
  Bitmap shot;
  EXPECT_FALSE(desktop.CaptureScreen(0, 0, 9, 9, shot));
  EXPECT_TRUE(desktop.TopLevelWindows().empty());
}

}  // namespace
}  // namespace karvelo
