#include "ui/win32/main_window_commands_win32.h"

#include "app/bug_report_window.h"
#include "app/main_window_start.h"
#include "app/support_addresses.h"
#include "settings/config.h"
#include "ui/win32/about_dlg_win32.h"
#include "ui/win32/base_template_dlg_win32.h"
#include "ui/win32/bug_report_dlg_win32.h"
#include "ui/win32/main_menus_win32.h"
#include "ui/win32/program_options_win32.h"
#include "ui/win32/tray_icon_win32.h"

namespace karvelo {

MainWindowCommands::MainWindowCommands(CBaseTemplateDlg& window, Settings& settings, CommandServices services)
    : window_(window), settings_(settings), services_(std::move(services)), support_(services_.shell, CConfig()) {}

void MainWindowCommands::Install() {
  window_.SetMainMenu(CreateMainMenuBar());
  auto tray = std::make_unique<CTrayIcon>(window_.handle(), CBaseTemplateDlg::WM_TRAYNOTIFY, window_.MainIcon(),
                                          [this] { Restore(true); });
  tray_ = tray.get();
  window_.SetTrayIcon(std::move(tray));
  window_.SetMessageHandler(CBaseTemplateDlg::WM_TRAYNOTIFY,
                            [this](WPARAM iconId, LPARAM mouse) { return tray_->OnNotify(iconId, mouse); });
  window_.SetCommandHandler([this](int id) { OnCommand(id); });
  window_.SetMinimizeHandler([this] { window_.controller().OnMinimizeCommand(); });
}

void MainWindowCommands::OnCommand(int id) { DispatchMenuCommand(id, *this, support_, services_.shell, CConfig()); }

INT_PTR MainWindowCommands::RunModal(ModalDialog& dialog) {
  if (openDialog_ != nullptr) {
    SetForegroundWindow(openDialog_->handle());
    return IDCANCEL;
  }
  openDialog_ = &dialog;
  const INT_PTR result = dialog.Run(window_.DialogOwner());
  openDialog_ = nullptr;
  if (!exitAfterDialog_) return result;
  exitAfterDialog_ = false;
  window_.Close();
  return IDCANCEL;
}

void MainWindowCommands::RunOptions() {
  CProgramOptions options(settings_, CConfig(), services_.sound, window_.PlaySoundIcon(), window_.ChooseSoundIcon());
  // OK has put the values in force (saved or not): the window follows them.
  if (RunModal(options) == IDOK) window_.ApplyAlwaysOnTop();
}

void MainWindowCommands::ShowAbout() {
  CAboutDlg about(services_.shell, ReadSupportAddresses(CConfig()), window_.MainIcon());
  RunModal(about);
}

void MainWindowCommands::OpenSessionReport() { window_.session().OpenReport(services_.shell); }

void MainWindowCommands::ShowBugReport() {
  const BugReport report{.program = kMainWindowTitle,
                         .source = kHelpMenuReportSource,
                         .settings = settings_,
                         .reading = services_.reading()};
  CBugReportDlg dialog(BugReportText(report), kSupportEmail);
  RunModal(dialog);
}

void MainWindowCommands::Restore(bool toForeground) {
  const HWND window = window_.handle();
  // Out of the minimised state and shown in one step.
  ShowWindow(window, SW_RESTORE);
  if (tray_ != nullptr) tray_->Remove();
  if (toForeground) SetForegroundWindow(window);
}

void MainWindowCommands::Exit() {
  if (openDialog_ != nullptr) {
    exitAfterDialog_ = true;
    openDialog_->End(IDCANCEL);
    return;
  }
  window_.Close();
}

}  // namespace karvelo
