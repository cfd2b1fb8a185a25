// Auto-play on a native Wayland desktop (tests/support/with-xwayland
// --no-x11): Chromium shows the practice table as a Wayland client, which no
// X11 program can see; the reader finds the table in the monitor's screen-cast
// stream and the clicks go through mutter's remote-desktop session. The
// table's own hand log is the witness: each hand's holds are karvelo-advise's,
// so every click landed on the card meant.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/engine_state.h"
#include "platform/posix/process_random.h"
#include "practice/cpp/table.h"
#include "settings/settings.h"
#include "support/play_rig.h"
#include "support/wayland_practice_table.h"

namespace karvelo {
namespace {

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

class WaylandAutoPlay : public test::WaylandPracticeTable {
 protected:
  WaylandAutoPlay() : WaylandPracticeTable(kSeed, KARVELO_E2E_ARTEFACTS, "wayland-e2e") {}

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

  ManualClock clock{0x10000u};
  ProcessRandom random;
  test::PlayRig rig{desktop, clock, random};
};

TEST_F(WaylandAutoPlay, PlaysTenHandsInAWaylandBrowserWithTheAdvisedHolds) {
  // The first frame of the table in the stream: mutter sends frames only on
  // damage, so this also shows the last frame is kept between them.
  const practice::Table first(*art, "a", kSeed);
  ASSERT_TRUE(test::WaitUntil([&] { return test::FindFrame(desktop, *art, first.Render()).has_value(); }, 60s))
      << "the stream does not show the practice table: " << SaveScreen("no-table.png");

  settings.PlaySpeed = 1;
  settings.BetMax = true;
  settings.EditValue = 0;
  settings.PlayTime = 6;
  settings.AlwaysPlayAgain = true;
  rig.controller.ShowInitialStatistics();
  rig.controller.Start();
  ASSERT_TRUE(RunFor(20s, [&] { return rig.screen.IsReady(); }))
      << "the table was not found in the stream (" << SaveScreen("not-read.png") << "): " << rig.view.Pane(0);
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
  ExpectAdvisedHoldsAtMaxBet(KARVELO_ADVISE_EXE, hands);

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
