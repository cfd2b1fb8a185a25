#include "ui/wx/main_menus_wx.h"

#include "app/menu_items.h"

namespace karvelo {
namespace {

wxMenu* MenuOf(const std::vector<MenuItem>& items) {
  auto* menu = new wxMenu;
  for (const MenuItem& item : items) {
    if (item.label == nullptr) {
      menu->AppendSeparator();
    } else {
      menu->Append(MenuItemId(item.command), item.label);
    }
  }
  return menu;
}

}  // namespace

wxMenuBar* CreateMainMenuBar() {
  auto* bar = new wxMenuBar;
  for (const MenuDefinition& menu : MainMenuBar()) bar->Append(MenuOf(menu.items), menu.title);
  return bar;
}

wxMenu* CreateTrayMenu() { return MenuOf(TrayMenuItems()); }

}  // namespace karvelo
