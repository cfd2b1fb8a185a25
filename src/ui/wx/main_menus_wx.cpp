#include "ui/wx/main_menus_wx.h"

#include "app/menu_commands.h"
#include "app/support_addresses.h"

namespace karvelo {

wxMenuBar* CreateMainMenuBar() {
  auto* options = new wxMenu;
  options->Append(MenuItemId(ID_PROGRAM_OPTIONS), "Program options");
  options->AppendSeparator();
  options->Append(MenuItemId(ID_REQUEST_FEATURE), "Request a feature");

  auto* rooms = new wxMenu;
  for (const Room& room : kRooms) rooms->Append(MenuItemId(room.command), room.label);

  auto* help = new wxMenu;
  help->Append(MenuItemId(ID_APP_ABOUT), "About Karvelo");
  help->AppendSeparator();
  help->Append(MenuItemId(ID_WEBSITE), "Website");
  help->Append(MenuItemId(ID_INSTRUCTIONS), "Instructions");
  help->AppendSeparator();
  help->Append(MenuItemId(ID_SUBMIT_BUG_REPORT), "&Submit a bug report");

  auto* bar = new wxMenuBar;
  bar->Append(options, "Options");
  bar->Append(rooms, "Rooms");
  bar->Append(help, "Help");
  return bar;
}

wxMenu* CreateTrayMenu() {
  auto* menu = new wxMenu;
  menu->Append(MenuItemId(ID_TRAY_RESTORE), "Restore");
  menu->AppendSeparator();
  menu->Append(MenuItemId(ID_TRAY_OPTIONS), "Options");
  menu->AppendSeparator();
  menu->Append(MenuItemId(ID_APP_EXIT), "Exit");
  return menu;
}

}  // namespace karvelo
