#include "ui/win32/base_template_app_win32.h"

#include "app/assistant_services.h"
#include "app/main_window_handle.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/winhttp_downloader.h"
#include "ui/win32/base_template_dlg_win32.h"
#include "ui/win32/main_window_commands_win32.h"
#include "ui/win32/one_shot_timer_win32.h"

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

struct CBaseTemplateApp::Services
    : AssistantServices<Win32Desktop, Win32Clock, Win32Sound, Win32Shell, WinHttpDownloader> {
  Services()
      : AssistantServices(&HandlePendingMessages, WindowsBrowserRules(), std::make_unique<Win32OneShotTimer>()) {}
  std::unique_ptr<CBaseTemplateDlg> window;
  // Menus, tray icon and help, installed on the main window.
  std::unique_ptr<MainWindowCommands> commands;
};

CBaseTemplateApp::CBaseTemplateApp() = default;
CBaseTemplateApp::~CBaseTemplateApp() = default;

int CBaseTemplateApp::Run() {
  services_ = std::make_unique<Services>();
  Services& s = *services_;
  s.window = std::make_unique<CBaseTemplateDlg>(s.WindowParts());
  CBaseTemplateDlg& window = *s.window;
  if (window.handle() == nullptr) return 1;
  s.commands = std::make_unique<MainWindowCommands>(window, settings, s.Commands());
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
