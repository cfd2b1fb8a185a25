#pragma once
#include "app/command_services.h"
#include "app/menu_command_dispatch.h"
#include "app/support_library.h"
#include "ui/win32/win32_window.h"

namespace karvelo {

class CBaseTemplateDlg;
class CTrayIcon;
class ModalDialog;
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
  // Out of the tray: shown in its restored state, the icon removed.
  void Restore(bool toForeground);
  // Runs one of the modal dialogs, owned by the main window while it is on
  // screen; one at a time. IDOK or IDCANCEL; IDCANCEL too when another is
  // open (that one comes to the front instead) or when Exit closed it.
  INT_PTR RunModal(ModalDialog& dialog);

  // MenuCommandHandler
  void RunOptions() override;
  void ShowAbout() override;
  void ShowBugReport() override;
  void OpenSessionReport() override;
  void RestoreFromTray() override { Restore(false); }
  // Closes an open dialog as cancelled first; the window closes once the
  // dialog's own loop has ended.
  void Exit() override;

  CBaseTemplateDlg& window_;
  Settings& settings_;
  CommandServices services_;
  SupportLibrary support_;
  CTrayIcon* tray_ = nullptr;  // owned by the window
  ModalDialog* openDialog_ = nullptr;
  bool exitAfterDialog_ = false;
};

}  // namespace karvelo
