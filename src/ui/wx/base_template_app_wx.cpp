#include "ui/wx/base_template_app_wx.h"

#include <cstdlib>

#include <wx/event.h>

#include "app/assistant_services.h"
#include "app/chosen_desktop.h"
#include "app/display_server_choice.h"
#include "app/game_probe.h"
#include "app/main_window_handle.h"
#include "platform/posix/canberra_sound.h"
#include "platform/posix/curl_downloader.h"
#include "platform/posix/system_clock.h"
#include "platform/posix/xdg_shell.h"
#include "platform/x11/x11_desktop.h"
#include "settings/settings_store.h"
#if KARVELO_WAYLAND
#include "platform/wayland/mutter_remote_session.h"
#include "platform/wayland/portal_remote_session.h"
#include "platform/wayland/wayland_desktop.h"
#endif
#include "ui/wx/base_template_dlg_wx.h"
#include "ui/wx/main_window_commands_wx.h"
#include "ui/wx/one_shot_timer_wx.h"

namespace karvelo {
namespace {

#if KARVELO_WAYLAND
// The portals where the desktop has them; GNOME without them still offers its
// own remote-desktop service, which asks nobody. `asks`: the desktop will show
// its share dialog.
std::unique_ptr<RemoteSession> WaylandSession(const std::string& restoreToken, bool& asks) {
  asks = false;
  if (!PortalRemoteSession::Offered() && MutterRemoteSession::Offered()) return std::make_unique<MutterRemoteSession>();
  PortalRemoteSession::Options portal;
  portal.restoreToken = restoreToken;
  // The session starts on a thread of its own; the token joins the settings
  // record on the window's thread, which owns it and saves it as the Options
  // dialog does.
  portal.keepRestoreToken = [](const std::string& next) {
    wxTheApp->CallAfter([next] { StoreScreenCastToken(settings, next, CConfig()); });
  };
  // Without a token from an earlier approval the desktop asks the user.
  asks = portal.restoreToken.empty();
  return std::make_unique<PortalRemoteSession>(std::move(portal));
}
#endif

// The X11 desktop, or the Wayland session's screen cast when it is chosen
// (DisplayServer:= in Trenmor.ini, automatic by default).
ChosenDesktop::Parts ChooseLinuxDesktop() {
  auto x11 = std::make_unique<X11Desktop>();
#if KARVELO_WAYLAND
  // The main window loads the record later; the choice is made before it.
  Settings chosen;
  LoadSettings(chosen, CConfig());
  const DisplayServerMode mode = chosen.DisplayServer;
  const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
  SystemClock clock;
  // Only the automatic mode needs to look.
  const bool automatic = mode == DisplayServerMode::Auto;
  const SessionFacts facts{.waylandSession = automatic && waylandDisplay != nullptr && *waylandDisplay != 0 &&
                                             (PortalRemoteSession::Offered() || MutterRemoteSession::Offered()),
                           .x11ShowsGame = automatic && ShowsGame(*x11, clock)};
  if (ChooseDisplayServer(mode, facts) == DisplayServer::Wayland) {
    bool asks = false;
    auto wayland = std::make_unique<WaylandDesktop>(WaylandSession(chosen.ScreenCastToken, asks));
    WaylandDesktop& started = *wayland;
    return {.desktop = std::move(wayland),
            .start =
                [&started](std::string& error) {
                  if (started.Start()) return true;
                  error = started.UnavailableReason();
                  return false;
                },
            .explanation = asks ? "Allow screen sharing in the dialog to let Karvelo see the game" : ""};
  }
#endif
  ChosenDesktop::Parts parts;
  parts.desktop = std::move(x11);
  return parts;
}

// The desktop for the whole run, chosen when the application starts.
struct LinuxDesktop : ChosenDesktop {
  LinuxDesktop() : ChosenDesktop(ChooseLinuxDesktop()) {}
};

}  // namespace

struct CBaseTemplateApp::Services
    : AssistantServices<LinuxDesktop, SystemClock, CanberraSound, XdgShell, CurlDownloader> {
  Services()
      : AssistantServices([] { wxTheApp->Yield(true); }, X11BrowserRules(), std::make_unique<WxOneShotTimer>()) {}
  // Menus, tray icon and help, installed on the main window.
  std::unique_ptr<MainWindowCommands> commands;
};

CBaseTemplateApp::CBaseTemplateApp() = default;
CBaseTemplateApp::~CBaseTemplateApp() = default;

bool CBaseTemplateApp::OnInit() {
  // After every event and timer tick the toolkit would send idle and
  // update-UI events to each window and menu item; no window here handles
  // them, and while a dealt hand waits for its draw the timers tick 40 times
  // a second. A window that comes to need them sets wxWS_EX_PROCESS_IDLE or
  // wxWS_EX_PROCESS_UI_UPDATES.
  wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
  wxUpdateUIEvent::SetMode(wxUPDATE_UI_PROCESS_SPECIFIED);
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
