#include "ui/wx/base_template_app_wx.h"

#include "app/assistant_services.h"
#include "app/main_window_handle.h"
#include "platform/posix/canberra_sound.h"
#include "platform/posix/curl_downloader.h"
#include "platform/posix/system_clock.h"
#include "platform/posix/xdg_shell.h"
#include "platform/x11/x11_desktop.h"
#include "ui/wx/base_template_dlg_wx.h"
#include "ui/wx/main_window_commands_wx.h"

namespace karvelo {

struct CBaseTemplateApp::Services
    : AssistantServices<X11Desktop, SystemClock, CanberraSound, XdgShell, CurlDownloader> {
  Services() : AssistantServices([] { wxTheApp->Yield(true); }, X11BrowserRules()) {}
  // Menus, tray icon and help, installed on the main window.
  std::unique_ptr<MainWindowCommands> commands;
};

CBaseTemplateApp::CBaseTemplateApp() = default;
CBaseTemplateApp::~CBaseTemplateApp() = default;

bool CBaseTemplateApp::OnInit() {
  services_ = std::make_unique<Services>();
  Services& s = *services_;
  auto* window = new CBaseTemplateDlg(s.WindowParts());
  s.commands = std::make_unique<MainWindowCommands>(*window, settings, s.Commands());
  s.commands->Install();
  SetTopWindow(window);
  window->OnInitDialog();
  s.screen.SetMainWindow(mainWindowHandle);
  window->Show();
  return true;
}

}  // namespace karvelo
