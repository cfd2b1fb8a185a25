#pragma once
#include "ui/win32/win32_window.h"

namespace karvelo {

// The main window's menu bar: Options, Rooms and Help. Its items send
// WM_COMMAND with the numbers of app/menu_commands.h. The window it is given
// to destroys it.
HMENU CreateMainMenuBar();

// The tray icon's pop-up menu: Restore, Options and Exit. The caller destroys it.
HMENU CreateTrayMenu();

}  // namespace karvelo
