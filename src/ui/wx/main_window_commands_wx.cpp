#include "ui/wx/main_window_commands_wx.h"

#include "ui/wx/about_dlg_wx.h"
#include "ui/wx/base_template_dlg_wx.h"
#include "ui/wx/bug_report_dlg_wx.h"
#include "app/bug_report_window.h"
#include "app/control_ids.h"
#include "ui/wx/main_menus_wx.h"
#include "app/support_addresses.h"
#include "ui/wx/tray_icon_wx.h"
#include "platform/shell.h"
#include "platform/timer_host.h"
#include "ui/wx/program_options_wx.h"

namespace karvelo {
namespace {

constexpr uint32_t kTrayHideDelayMs = 100;

}  // namespace

MainWindowCommands::MainWindowCommands(CBaseTemplateDlg& window, Settings& settings, CommandServices services)
    : window_(window), settings_(settings), services_(std::move(services)), support_(services_.shell, CConfig()) {}

void MainWindowCommands::Install() {
  window_.SetMainMenuBar(CreateMainMenuBar());
  auto tray = std::make_unique<CTrayIcon>(
      window_.MainIcon(), [this] { Restore(true); }, [this](int id) { OnCommand(id); });
  tray_ = tray.get();
  window_.SetTrayIcon(std::move(tray));
  window_.Bind(wxEVT_MENU, &MainWindowCommands::OnMenu, this);
  window_.Bind(wxEVT_ICONIZE, &MainWindowCommands::OnIconize, this);
}

void MainWindowCommands::OnMenu(wxCommandEvent& event) { OnCommand(CommandOfMenuItem(event.GetId())); }

void MainWindowCommands::OnCommand(int id) { DispatchMenuCommand(id, *this, support_, services_.shell, CConfig()); }

void MainWindowCommands::Exit() {
  // A modal dialog (Options, About, a file chooser or message box inside one)
  // closes as if cancelled; the window closes once the last modal run has
  // returned, so that no dialog outlives its owner.
  bool modalOpen = false;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog != nullptr && dialog->IsModal()) {
      dialog->EndModal(wxID_CANCEL);
      modalOpen = true;
    }
  }
  if (modalOpen) {
    exitAfterModal_ = true;
  } else {
    window_.Close();
  }
}

int MainWindowCommands::RunModal(wxDialog& dialog) {
  const int result = dialog.ShowModal();
  if (!exitAfterModal_) return result;
  exitAfterModal_ = false;
  window_.Close();
  return wxID_CANCEL;
}

void MainWindowCommands::OnIconize(wxIconizeEvent& event) {
  // Without a notification area the window stays minimised: hidden without
  // an icon, it could not be brought back.
  if (event.IsIconized() && settings_.MinimizeToTray && CTrayIcon::HostAvailable()) {
    window_.timers().SetTimer(TIMER_TRAY_HIDE, kTrayHideDelayMs);
  }
  event.Skip();
}

void MainWindowCommands::RunOptions() {
  // Owned by the main window while it is on screen, so that it stays above it.
  wxWindow* owner = window_.IsShown() ? &window_ : nullptr;
  CProgramOptions options(owner, settings_, CConfig(), services_.sound, window_.PlaySoundIcon(),
                          window_.ChooseSoundIcon());
  if (RunModal(options) != wxID_OK) return;
  window_.ApplyAlwaysOnTop();
}

void MainWindowCommands::Restore(bool toForeground) {
  // Out of the minimised state first: shown while still minimised, the
  // window would be mapped minimised again.
  window_.Iconize(false);
  window_.Show();
  if (tray_ != nullptr) tray_->Remove();
  if (toForeground) window_.Raise();
}

void MainWindowCommands::ShowAbout() {
  CAboutDlg about(&window_, services_.shell, ReadSupportAddresses(CConfig()), window_.MainIcon());
  RunModal(about);
}

void MainWindowCommands::OpenSessionReport() { window_.session().OpenReport(services_.shell); }

void MainWindowCommands::ShowBugReport() {
  const BugReport report{.program = CBaseTemplateDlg::kTitle,
                         .source = kHelpMenuReportSource,
                         .settings = settings_,
                         .reading = services_.reading()};
  CBugReportDlg dialog(&window_, BugReportText(report), kSupportEmail);
  RunModal(dialog);
}

}  // namespace karvelo
