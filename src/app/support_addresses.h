#pragma once
#include <array>
#include <optional>
#include <string>

#include "settings/config.h"

namespace karvelo {

// The web addresses behind the Rooms and Help menus and the About box. Each
// is read from the settings file when it is used (section "GENERAL", keys
// "HostSite:", "Website:" and "FeatureRequestUrl:") and never written back;
// without a key the default serves: the host site is the practice table on
// this computer (practice/server.py on port 8765), the others the makers' site.
inline constexpr char kDefaultHostSite[] = "http://127.0.0.1:8765";
inline constexpr char kDefaultWebsite[] = "https://www.karvelo.net";
inline constexpr char kDefaultFeatureRequestUrl[] = "https://www.karvelo.net/request-a-feature.php";
inline constexpr char kSupportEmail[] = "support@karvelo.net";

struct SupportAddresses {
  std::string hostSite;
  std::string website;
  std::string featureRequest;
};

SupportAddresses ReadSupportAddresses(const CConfig& config);

// The rooms of the host site: menu label, command and the value of the page's
// "tab" query key.
struct Room {
  const char* label;
  int command;
  const char* tab;
};
extern const std::array<Room, 6> kRooms;

// The host site's page of this game for a room command, e.g.
// http://127.0.0.1:8765/games/jacks?tab=50; nothing for another command.
std::optional<std::string> RoomPageUrl(const std::string& hostSite, int command);

// The makers' support page.
std::string SupportPageUrl(const std::string& website);

// An address as it is shown to people: without its scheme and trailing '/'.
std::string DisplayAddress(const std::string& url);

}  // namespace karvelo
