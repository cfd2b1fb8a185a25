// The portal session against the real xdg-desktop-portal with GNOME's backend
// in a headless mutter session (tests/support/with-xwayland --no-x11). Nobody
// answers the share dialog here, so the session cannot start; what is checked
// is that every request before the dialog is accepted as Karvelo makes it.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/wayland/portal_remote_session.h"
#include "support/child_process.h"

namespace karvelo {
namespace {

constexpr const char* kPortal = "/usr/libexec/xdg-desktop-portal";
constexpr const char* kGnomeBackend = "/usr/libexec/xdg-desktop-portal-gnome";

bool NameOwned(GDBusConnection* bus, const char* name) {
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", name),
                                                G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  gboolean owned = FALSE;
  if (reply != nullptr) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  }
  return owned;
}

TEST(GnomePortal, AcceptsEverySelectionAndWaitsForTheShareDialog) {
  ASSERT_NE(std::getenv("WAYLAND_DISPLAY"), nullptr) << "run under tests/support/with-xwayland --no-x11";
  ASSERT_TRUE(std::filesystem::exists(kPortal) && std::filesystem::exists(kGnomeBackend))
      << "xdg-desktop-portal and xdg-desktop-portal-gnome are installed by scripts/setup";
  // Started here rather than by the bus, so they see this session's display.
  test::ChildProcess backend({"env", "XDG_CURRENT_DESKTOP=GNOME", kGnomeBackend}, false);
  test::ChildProcess portal({"env", "XDG_CURRENT_DESKTOP=GNOME", kPortal}, false);
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  ASSERT_NE(bus, nullptr);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!NameOwned(bus, "org.freedesktop.portal.Desktop") && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(NameOwned(bus, "org.freedesktop.portal.Desktop")) << "the portal did not start";
  g_object_unref(bus);

  PortalRemoteSession::Options options;
  // A token from an earlier approval: GNOME 43 refuses to restore sessions
  // with remote control, and the selection is made again without it.
  options.restoreToken = "4f1c2a7e-8d3b-4c5e-9a6f-0b1d2e3f4a5b";
  options.approvalTimeoutMs = 3000;
  std::vector<std::string> kept;
  options.keepRestoreToken = [&](const std::string& token) { kept.push_back(token); };
  PortalRemoteSession session(options);
  std::string error;
  EXPECT_FALSE(session.Start(error));
  EXPECT_EQ(error, "The screen-sharing portal did not answer (start)") << "the dialog is the only step left";
  EXPECT_FALSE(session.Running());
  EXPECT_TRUE(kept.empty());
}

}  // namespace
}  // namespace karvelo
