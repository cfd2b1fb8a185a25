#include "app/support_addresses.h"

#include "app/menu_commands.h"

namespace karvelo {
namespace {

constexpr const char* kSection = "GENERAL";

std::string WithoutTrailingSlashes(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

const std::array<Room, 6> kRooms{{{"Topics", ID_ROOM_TOPICS, "topics"},
                                  {"Teens", ID_ROOM_TEENS, "teens"},
                                  {"20s", ID_ROOM_20S, "20s"},
                                  {"30s", ID_ROOM_30S, "30s"},
                                  {"40s", ID_ROOM_40S, "40s"},
                                  {"50+", ID_ROOM_50_PLUS, "50"}}};

SupportAddresses ReadSupportAddresses(const CConfig& config) {
  return {config.ReadString(kSection, "HostSite:", kDefaultHostSite),
          config.ReadString(kSection, "Website:", kDefaultWebsite),
          config.ReadString(kSection, "FeatureRequestUrl:", kDefaultFeatureRequestUrl)};
}

std::optional<std::string> RoomPageUrl(const std::string& hostSite, int command) {
  for (const Room& room : kRooms) {
    if (room.command == command) return WithoutTrailingSlashes(hostSite) + "/games/jacks?tab=" + room.tab;
  }
  return std::nullopt;
}

std::string SupportPageUrl(const std::string& website) {
  return WithoutTrailingSlashes(website) + "/contact-support.php";
}

std::string DisplayAddress(const std::string& url) {
  const size_t scheme = url.find("://");
  return WithoutTrailingSlashes(scheme == std::string::npos ? url : url.substr(scheme + 3));
}

}  // namespace karvelo
