#include "app/support_addresses.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/menu_commands.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

struct RoomCase {
  int command;
  const char* url;
};

class RoomPages : public testing::TestWithParam<RoomCase> {};

TEST_P(RoomPages, OpenTheGamePageWithTheRoomsTab) {
  EXPECT_EQ(RoomPageUrl("http://127.0.0.1:8765", GetParam().command), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomPages,
    testing::Values(RoomCase{ID_ROOM_TOPICS, "http://127.0.0.1:8765/games/jacks?tab=topics"},
                    RoomCase{ID_ROOM_TEENS, "http://127.0.0.1:8765/games/jacks?tab=teens"},
                    RoomCase{ID_ROOM_20S, "http://127.0.0.1:8765/games/jacks?tab=20s"},
                    RoomCase{ID_ROOM_30S, "http://127.0.0.1:8765/games/jacks?tab=30s"},
                    RoomCase{ID_ROOM_40S, "http://127.0.0.1:8765/games/jacks?tab=40s"},
                    RoomCase{ID_ROOM_50_PLUS, "http://127.0.0.1:8765/games/jacks?tab=50"}));

TEST(RoomPageUrl, IgnoresTrailingSlashesOfTheSiteAndOtherCommands) {
  EXPECT_EQ(RoomPageUrl("https://host.test/", ID_ROOM_TEENS), "https://host.test/games/jacks?tab=teens");
  EXPECT_EQ(RoomPageUrl("https://host.test", ID_PROGRAM_OPTIONS), std::nullopt);
}

TEST(SupportAddresses, ComeFromTheSettingsFileOrTheDefaults) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  const SupportAddresses defaults = ReadSupportAddresses(config);
  EXPECT_EQ(defaults.hostSite, kDefaultHostSite);
  EXPECT_EQ(defaults.website, kDefaultWebsite);
  EXPECT_EQ(defaults.featureRequest, kDefaultFeatureRequestUrl);

  std::ofstream(config.Path()) << "[general]\nhostsite:=http://h.test\nWebsite:=https://w.test\n"
                                  "FeatureRequestUrl:=https://w.test/ideas\n";
  const SupportAddresses set = ReadSupportAddresses(config);
  EXPECT_EQ(set.hostSite, "http://h.test");
  EXPECT_EQ(set.website, "https://w.test");
  EXPECT_EQ(set.featureRequest, "https://w.test/ideas");
}

TEST(SupportPageUrl, IsOnTheWebsite) {
  EXPECT_EQ(SupportPageUrl("https://www.karvelo.net"), "https://www.karvelo.net/contact-support.php");
  EXPECT_EQ(SupportPageUrl("https://www.karvelo.net/"), "https://www.karvelo.net/contact-support.php");
}

TEST(DisplayAddress, DropsSchemeAndTrailingSlash) {
  EXPECT_EQ(DisplayAddress("https://www.karvelo.net/"), "www.karvelo.net");
  EXPECT_EQ(DisplayAddress("www.karvelo.net"), "www.karvelo.net");
}

}  // namespace
}  // namespace karvelo
