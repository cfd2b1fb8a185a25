#include "ui/wx/base_template_app_wx.h"

#include "ui/wx/base_template_dlg_wx.h"
#include "app/engine_decisions.h"
#include "app/game_screen_reader.h"
#include "ui/wx/main_window_commands_wx.h"
#include "app/main_window_handle.h"
#include "engine/engine.h"
#include "platform/posix/canberra_sound.h"
#include "platform/posix/curl_downloader.h"
#include "platform/posix/process_random.h"
#include "platform/posix/system_clock.h"
#include "platform/posix/xdg_shell.h"
#include "platform/x11/x11_desktop.h"
#include "screen/game_screen.h"
#include "screen/input_automation.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "ticker/status_bar_ticker.h"
#include "ticker/ticker_feed_address.h"

namespace karvelo {

// Everything the main window borrows, alive for the whole run.
struct CBaseTemplateApp::Services {
  X11Desktop desktop;
  SystemClock clock;
  ProcessRandom random;
  Engine engine{clock, random, settings};
  EngineDecisions decisions{engine};
  GameScreen screen{desktop, clock};
  // Between two clicks the window goes on handling its events.
  InputAutomation input{desktop, clock, random, [] { wxTheApp->Yield(true); }};
  GameScreenReader reader{screen, input, desktop};
  StatusBarTicker ticker;
  CanberraSound sound;
  XdgShell shell;
  // Menus, tray icon and help, installed on the main window.
  std::unique_ptr<MainWindowCommands> commands;
};

CBaseTemplateApp::CBaseTemplateApp() = default;
CBaseTemplateApp::~CBaseTemplateApp() = default;

bool CBaseTemplateApp::OnInit() {
  services_ = std::make_unique<Services>();
  Services& s = *services_;
  MainWindowParts parts{.desktop = s.desktop,
                        .clock = s.clock,
                        .random = s.random,
                        .game = s.reader,
                        .engine = s.decisions,
                        .settings = settings,
                        .sound = &s.sound,
                        .pictures = &s.reader,
                        .ticker = &s.ticker,
                        .tickerFeedUrl = TickerFeedUrl(CConfig()),
                        .tickerDownloader = std::make_shared<CurlDownloader>()};
  auto* window = new CBaseTemplateDlg(parts);
  s.commands = std::make_unique<MainWindowCommands>(
      *window, settings,
      CommandServices{.shell = s.shell, .sound = &s.sound, .reading = [&s] { return CurrentReading(s.screen, s.desktop); }});
  s.commands->Install();
  SetTopWindow(window);
  window->OnInitDialog();
  s.screen.SetMainWindow(mainWindowHandle);
  window->Show();
  return true;
}

}  // namespace karvelo
