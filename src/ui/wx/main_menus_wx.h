#pragma once
#include <wx/menu.h>

namespace karvelo {

// wxWidgets takes menu item identifiers below 32767 only, so each item
// carries its command number less this offset.
inline constexpr int kMenuItemIdOffset = 30000;
constexpr int MenuItemId(int command) { return command - kMenuItemIdOffset; }
constexpr int CommandOfMenuItem(int itemId) { return itemId + kMenuItemIdOffset; }

// The main window's menu bar: Options, Rooms and Help.
wxMenuBar* CreateMainMenuBar();

// The tray icon's pop-up menu: Restore, Options and Exit.
wxMenu* CreateTrayMenu();

}  // namespace karvelo
