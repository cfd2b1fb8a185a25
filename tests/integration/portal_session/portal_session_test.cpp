#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fake_portal.h"
#include "platform/wayland/portal_remote_session.h"

namespace karvelo {
namespace {

using test::FakePortal;
using Methods = std::vector<std::string>;

// Each test gets its own message bus, so no portal of the machine answers.
class PortalSession : public testing::Test {
 protected:
  void SetUp() override {
    bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(bus_);
    address_ = g_test_dbus_get_bus_address(bus_);
  }
  void TearDown() override {
    g_test_dbus_down(bus_);
    g_object_unref(bus_);
  }

  PortalRemoteSession::Options SessionOptions(std::string restoreToken = "") {
    return {.busAddress = address_,
            .restoreToken = std::move(restoreToken),
            .stepTimeoutMs = 500,
            .approvalTimeoutMs = 500,
            .keepRestoreToken = [this](const std::string& token) { kept_.push_back(token); }};
  }

  GTestDBus* bus_ = nullptr;
  std::string address_;
  std::vector<std::string> kept_;  // tokens handed back for the settings file
};

TEST_F(PortalSession, GrantedSessionGivesTheStreamTheTokenAndTakesInput) {
  FakePortal portal(address_, {});
  PortalRemoteSession session(SessionOptions());
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  EXPECT_TRUE(session.Running());
  EXPECT_EQ(portal.Methods(), (Methods{"CreateSession", "SelectDevices", "SelectSources", "Start", "OpenPipeWireRemote"}));
  EXPECT_EQ(portal.UintOption("SelectDevices", "types"), 3u) << "keyboard and pointer";
  EXPECT_EQ(portal.UintOption("SelectSources", "types"), 1u) << "a monitor";
  EXPECT_EQ(portal.UintOption("SelectSources", "persist_mode"), 2u) << "kept until revoked";
  EXPECT_EQ(portal.StringOption("SelectSources", "restore_token"), std::nullopt) << "none stored yet";
  EXPECT_EQ(session.StreamNode(), 47u);
  EXPECT_EQ(session.StreamArea(), (WindowRect{1280, 0, 3200, 1080}));
  EXPECT_GE(session.PipeWireFd(), 0);
  EXPECT_EQ(session.RestoreToken(), "token-new");
  EXPECT_EQ(kept_, (std::vector<std::string>{"token-new"}));

  session.PointerMotionAbsolute(10.5, 20);
  session.PointerButton(0x110, true);
  session.KeyboardKeycode(29, false);
  ASSERT_TRUE(portal.WaitFor("NotifyKeyboardKeycode"));
  const std::string motion = portal.Printed("NotifyPointerMotionAbsolute");
  EXPECT_NE(motion.find("47, 10.5, 20.0"), std::string::npos) << motion;
  EXPECT_NE(portal.Printed("NotifyPointerButton").find("272, 1"), std::string::npos)
      << portal.Printed("NotifyPointerButton");
  EXPECT_NE(portal.Printed("NotifyKeyboardKeycode").find("29, 0"), std::string::npos)
      << portal.Printed("NotifyKeyboardKeycode");
}

struct TokenCase {
  const char* what;
  uint32_t remoteDesktopVersion;
  const char* carrier;  // the request that carries the persistence options
  const char* other;    // the one that must not
};

std::ostream& operator<<(std::ostream& out, const TokenCase& c) { return out << c.what; }

class StoredToken : public PortalSession, public testing::WithParamInterface<TokenCase> {};

TEST_P(StoredToken, GoesWithThePersistenceRequest) {
  FakePortal::Script script;
  script.remoteDesktopVersion = GetParam().remoteDesktopVersion;
  FakePortal portal(address_, script);
  PortalRemoteSession session(SessionOptions("token-old"));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  EXPECT_EQ(portal.StringOption(GetParam().carrier, "restore_token"), "token-old");
  EXPECT_EQ(portal.UintOption(GetParam().carrier, "persist_mode"), 2u);
  EXPECT_EQ(portal.StringOption(GetParam().other, "restore_token"), std::nullopt);
  EXPECT_EQ(portal.UintOption(GetParam().other, "persist_mode"), std::nullopt);
  EXPECT_EQ(kept_, (std::vector<std::string>{"token-new"})) << "the portal's new token replaces the old one";
}

INSTANTIATE_TEST_SUITE_P(
    Versions, StoredToken,
    testing::Values(TokenCase{"remote desktop 1: the screen-cast selection", 1, "SelectSources", "SelectDevices"},
                    TokenCase{"remote desktop 2: the device selection", 2, "SelectDevices", "SelectSources"}),
    [](const auto& info) { return "Version" + std::to_string(info.param.remoteDesktopVersion); });

TEST_F(PortalSession, APortalThatKeepsNoPermissionIsAskedAgainWithoutPersistence) {
  FakePortal::Script script;
  script.refusePersistence = true;
  script.restoreToken.clear();
  FakePortal portal(address_, script);
  PortalRemoteSession session(SessionOptions("token-old"));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  EXPECT_EQ(portal.Methods(), (Methods{"CreateSession", "SelectDevices", "SelectSources", "SelectSources", "Start",
                                       "OpenPipeWireRemote"}));
  EXPECT_TRUE(kept_.empty());
}

TEST_F(PortalSession, NoTokenFromThePortalKeepsNothing) {
  FakePortal::Script script;
  script.restoreToken.clear();
  FakePortal portal(address_, script);
  PortalRemoteSession session(SessionOptions("token-old"));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  EXPECT_TRUE(kept_.empty());
}

struct FailureCase {
  const char* name;
  std::map<std::string, uint32_t> responses;
  std::vector<std::string> silent;
  const char* error;
  Methods methods;  // what reached the portal, the session's Close last
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

class PortalFailure : public PortalSession, public testing::WithParamInterface<FailureCase> {};

TEST_P(PortalFailure, BecomesATextForTheUser) {
  FakePortal::Script script;
  script.responses = GetParam().responses;
  script.silent = GetParam().silent;
  FakePortal portal(address_, script);
  PortalRemoteSession session(SessionOptions());
  std::string error;
  EXPECT_FALSE(session.Start(error));
  EXPECT_EQ(error, GetParam().error);
  EXPECT_FALSE(session.Running());
  EXPECT_EQ(session.PipeWireFd(), -1);
  EXPECT_TRUE(kept_.empty());
  if (GetParam().methods.back() == "Close") {
    EXPECT_TRUE(portal.WaitFor("Close"));
  }
  EXPECT_EQ(portal.Methods(), GetParam().methods);
  session.PointerButton(0x110, true);  // goes nowhere
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(portal.Methods(), GetParam().methods);
}

INSTANTIATE_TEST_SUITE_P(
    Responses, PortalFailure,
    testing::Values(
        FailureCase{"UserCancelledTheShareDialog",
                    {{"Start", 1}},
                    {},
                    "Screen sharing was not allowed: Karvelo cannot see the game",
                    {"CreateSession", "SelectDevices", "SelectSources", "Start", "Close"}},
        FailureCase{"DesktopFailedToStart",
                    {{"Start", 2}},
                    {},
                    "The desktop refused screen sharing (start)",
                    {"CreateSession", "SelectDevices", "SelectSources", "Start", "Close"}},
        FailureCase{"NoMonitorToSelect",
                    {{"SelectSources", 2}},
                    {},
                    "The desktop refused screen sharing (select monitor)",
                    {"CreateSession", "SelectDevices", "SelectSources", "Close"}},
        FailureCase{"SessionRefused",
                    {{"CreateSession", 2}},
                    {},
                    "The desktop refused screen sharing (create session)",
                    {"CreateSession"}},
        FailureCase{"NoAnswer",
                    {},
                    {"SelectDevices"},
                    "The screen-sharing portal did not answer (select devices)",
                    {"CreateSession", "SelectDevices", "Close"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortalSession, IsOfferedWhenTheServiceIsOnTheBus) {
  EXPECT_FALSE(PortalRemoteSession::Offered(address_));
  FakePortal portal(address_, {});
  EXPECT_TRUE(PortalRemoteSession::Offered(address_));
}

TEST_F(PortalSession, NoPortalOnTheBus) {
  PortalRemoteSession session(SessionOptions());
  std::string error;
  EXPECT_FALSE(session.Start(error));
  EXPECT_EQ(error, "Screen sharing needs the desktop portal (xdg-desktop-portal), which is not running");
  EXPECT_FALSE(session.Running());
}

TEST_F(PortalSession, EndsWhenTheDesktopClosesIt) {
  FakePortal portal(address_, {});
  PortalRemoteSession session(SessionOptions());
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  portal.CloseSession();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (session.Running() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(session.Running());
}

}  // namespace
}  // namespace karvelo
