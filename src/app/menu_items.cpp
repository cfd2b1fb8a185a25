#include "app/menu_items.h"

#include "app/menu_commands.h"
#include "app/support_addresses.h"

namespace karvelo {
namespace {

constexpr MenuItem kSeparator{nullptr, 0};

std::vector<MenuItem> RoomItems() {
  std::vector<MenuItem> items;
  for (const Room& room : kRooms) items.push_back({room.label, room.command});
  return items;
}

}  // namespace

const std::vector<MenuDefinition>& MainMenuBar() {
  static const std::vector<MenuDefinition> bar{
      {"Options",
       {{"Program options", ID_PROGRAM_OPTIONS},
        {"Session report", ID_SESSION_REPORT},
        kSeparator,
        {"Request a feature", ID_REQUEST_FEATURE}}},
      {"Rooms", RoomItems()},
      {"Help",
       {{"About Karvelo", ID_APP_ABOUT},
        kSeparator,
        {"Website", ID_WEBSITE},
        {"Instructions", ID_INSTRUCTIONS},
        kSeparator,
        {"&Submit a bug report", ID_SUBMIT_BUG_REPORT}}}};
  return bar;
}

const std::vector<MenuItem>& TrayMenuItems() {
  static const std::vector<MenuItem> items{
      {"Restore", ID_TRAY_RESTORE}, kSeparator, {"Options", ID_TRAY_OPTIONS}, kSeparator, {"Exit", ID_APP_EXIT}};
  return items;
}

}  // namespace karvelo
