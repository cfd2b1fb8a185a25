#pragma once
#include <wx/dialog.h>
#include <wx/event.h>

#include "app/command_services.h"
#include "app/menu_command_dispatch.h"
#include "app/support_library.h"

namespace karvelo {

class CBaseTemplateDlg;
class CTrayIcon;
struct Settings;

// Everything around the play: the menu bar and its commands (options, rooms,
// help), hiding to the notification area on minimise and coming back from
// it, and the tray icon's menu. Lives as long as the main window.
class MainWindowCommands : private MenuCommandHandler {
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
  // Out of the tray: shown in its restored state, the icon removed.
  void Restore(bool toForeground);
  // ShowModal, then the exit asked for while the dialog was open.
  int RunModal(wxDialog& dialog);

  // MenuCommandHandler
  void RunOptions() override;
  void ShowAbout() override;
  void ShowBugReport() override;
  void OpenSessionReport() override;
  void RestoreFromTray() override { Restore(false); }
  void Exit() override;

  CBaseTemplateDlg& window_;
  Settings& settings_;
  CommandServices services_;
  SupportLibrary support_;
  CTrayIcon* tray_ = nullptr;  // owned by the window
  bool exitAfterModal_ = false;  // Exit was chosen while a modal dialog was open
};

}  // namespace karvelo
