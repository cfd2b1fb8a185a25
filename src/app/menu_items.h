#pragma once
#include <vector>

namespace karvelo {

// The menus' items, whichever toolkit draws them.
struct MenuItem {
  const char* label;  // null: a separator
  int command;
};

struct MenuDefinition {
  const char* title;
  std::vector<MenuItem> items;
};

// The main window's menu bar: "Options", "Rooms" and "Help".
const std::vector<MenuDefinition>& MainMenuBar();

// The tray icon's pop-up menu: "Restore", "Options" and "Exit".
const std::vector<MenuItem>& TrayMenuItems();

}  // namespace karvelo
