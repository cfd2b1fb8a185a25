#pragma once
#include <functional>

#include <wx/event.h>

#include "app/bug_report.h"
#include "app/support_library.h"

namespace karvelo {

class CBaseTemplateDlg;
class CTrayIcon;
class Shell;
class Sound;
struct Settings;

// What the menus need beyond the main window.
struct CommandServices {
  Shell& shell;
  Sound* sound = nullptr;  // none: the options dialog's Test Sound plays nothing
  // The screen reader's state for a bug report.
  std::function<ScreenReading()> reading = [] { return ScreenReading{}; };
};

// Everything around the play: the menu bar and its commands (options, rooms,
// help), hiding to the notification area on minimise and coming back from
// it, and the tray icon's menu. Lives as long as the main window.
class MainWindowCommands {
 public:
  MainWindowCommands(CBaseTemplateDlg& window, Settings& settings, CommandServices services);
  MainWindowCommands(const MainWindowCommands&) = delete;
  MainWindowCommands& operator=(const MainWindowCommands&) = delete;

  // Gives the window its menu bar and tray icon and takes its commands. Once,
  // before the window's initialisation.
  void Install();

  // A command of the menu bar or the tray menu.
  void OnCommand(int id);

 private:
  void OnMenu(wxCommandEvent& event);
  void OnIconize(wxIconizeEvent& event);
  void RunOptions();
  // Out of the tray: shown in its restored state, the icon removed.
  void Restore(bool toForeground);
  void ShowAbout();
  void ShowBugReport();

  CBaseTemplateDlg& window_;
  Settings& settings_;
  CommandServices services_;
  SupportLibrary support_;
  CTrayIcon* tray_ = nullptr;  // owned by the window
};

}  // namespace karvelo
