#pragma once
#include "settings/config.h"

namespace karvelo {

class Shell;
class SupportLibrary;

// The menu commands that need the main window's toolkit.
class MenuCommandHandler {
 public:
  virtual ~MenuCommandHandler() = default;
  // "Program options" and the tray menu's "Options".
  virtual void RunOptions() = 0;
  virtual void ShowAbout() = 0;
  virtual void ShowBugReport() = 0;
  // "Session report": the trainer's report of this session in the browser.
  virtual void OpenSessionReport() = 0;
  // The tray menu's "Restore": shown again, the icon removed.
  virtual void RestoreFromTray() = 0;
  // The tray menu's "Exit": as the close box.
  virtual void Exit() = 0;
};

// A command of the menu bar or the tray menu: the room pages open through the
// shell (the host site read from `config`), the help functions go to the
// support library, the rest to the handler. An unknown command does nothing.
void DispatchMenuCommand(int id, MenuCommandHandler& handler, SupportLibrary& support, Shell& shell,
                         const CConfig& config);

}  // namespace karvelo
