#include "ui/win32/base_template_app_win32.h"

#include "app/engine_decisions.h"
#include "app/game_screen_reader.h"
#include "app/main_window_handle.h"
#include "engine/engine.h"
#include "platform/posix/process_random.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/winhttp_downloader.h"
#include "screen/game_screen.h"
#include "screen/input_automation.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "ticker/status_bar_ticker.h"
#include "ticker/ticker_feed_address.h"
#include "ui/win32/base_template_dlg_win32.h"
#include "ui/win32/main_window_commands_win32.h"

namespace karvelo {

void HandlePendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Everything the main window borrows, alive for the whole run.
struct CBaseTemplateApp::Services {
  Win32Desktop desktop;
  Win32Clock clock;
  ProcessRandom random;
  Engine engine{clock, random, settings};
  EngineDecisions decisions{engine};
  GameScreen screen{desktop, clock};
  // Between two clicks the window goes on handling its messages.
  InputAutomation input{desktop, clock, random, [] { HandlePendingMessages(); }};
  GameScreenReader reader{screen, input, desktop};
  StatusBarTicker ticker;
  Win32Sound sound;
  Win32Shell shell;
  std::unique_ptr<CBaseTemplateDlg> window;
  // Menus, tray icon and help, installed on the main window.
  std::unique_ptr<MainWindowCommands> commands;
};

CBaseTemplateApp::CBaseTemplateApp() = default;
CBaseTemplateApp::~CBaseTemplateApp() = default;

int CBaseTemplateApp::Run() {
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
                        .tickerDownloader = std::make_shared<WinHttpDownloader>()};
  s.window = std::make_unique<CBaseTemplateDlg>(parts);
  CBaseTemplateDlg& window = *s.window;
  if (window.handle() == nullptr) return 1;
  s.commands = std::make_unique<MainWindowCommands>(
      window, settings,
      CommandServices{.shell = s.shell, .sound = &s.sound, .reading = [&s] { return CurrentReading(s.screen, s.desktop); }});
  s.commands->Install();
  window.OnInitDialog();
  s.screen.SetMainWindow(mainWindowHandle);
  s.desktop.SetDpiReferenceWindow(mainWindowHandle);
  window.Show();

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace karvelo
