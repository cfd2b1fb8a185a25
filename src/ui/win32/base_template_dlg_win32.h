#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/controller_view.h"
#include "app/main_window_parts.h"
#include "app/main_window_start.h"
#include "app/play_controller.h"
#include "app/training_session.h"
#include "app/tray_icon.h"
#include "platform/timer_host.h"
#include "ui/win32/skin_dialog_win32.h"
#include "ui/win32/velko_display_win32.h"

namespace karvelo {

// The main window: the skinned dialog with the display panel, driven by the
// play controller through its timers and the four buttons. It lives for the
// whole run; closing it ends the program's message loop (WM_QUIT).
class CBaseTemplateDlg : public CSkinDialog, public ControllerView {
 public:
  static constexpr const char* kTitle = kMainWindowTitle;
  // The tray icon's callback message.
  static constexpr UINT WM_TRAYNOTIFY = WM_USER + 25;

  // Creates the window, hidden, with its buttons and the ticker's placeholder.
  explicit CBaseTemplateDlg(const MainWindowParts& parts);
  ~CBaseTemplateDlg() override;

  // The initialisation in its fixed order; the window always opens. Call once,
  // then Show.
  bool OnInitDialog();
  void Show();

  using CSkinDialog::handle;

  // Hooks for the menus and the tray. The menu bar goes above the client
  // area, which keeps its size. The tray icon is added when the window hides
  // to the tray and removed when it closes.
  void SetMainMenu(HMENU menu);
  void SetTrayIcon(std::unique_ptr<TrayIcon> tray);
  // WM_COMMAND from menus, the tray menu and accelerators (anything but the
  // four buttons) reaches this handler with the command id.
  void SetCommandHandler(std::function<void(int id)> handler);
  // Called whenever the window is minimised (WM_SIZE with SIZE_MINIMIZED,
  // whatever minimised it), before the default processing goes on.
  void SetMinimizeHandler(std::function<void()> handler);
  // Any other message of the window, e.g. WM_TRAYNOTIFY: the handler returns
  // true when it handled the message (the window then returns 0).
  void SetMessageHandler(UINT message, std::function<bool(WPARAM, LPARAM)> handler);

  // Topmost when AlwaysOnTop is set, explicitly not topmost otherwise; brought
  // to the foreground when set. Position and size are kept.
  void ApplyAlwaysOnTop();

  // Above 96 pixels per inch (the mean of the two values) the display panel
  // takes a larger rectangle and the client area the skin's size. The
  // initialisation applies it with the window's own DPI (GetDpiForWindow).
  void ApplyHighDpiRule(int dpiX, int dpiY);

  // The owner for modal dialogs (options, About, report): the main window
  // while it is on screen, none while it hides in the tray. A dialog run with
  // DialogBox* on this owner disables the main window until it ends; the
  // window's timers run on meanwhile.
  HWND DialogOwner() const;

  // Removes the tray icon and destroys the window (as the close box does).
  void Close();

  // The application icon (resource 128, also the tray icon's) and the 16 x 16
  // icons of the options dialog's sound buttons (133 and 134). Owned by the
  // window; null when a picture is missing.
  HICON MainIcon() const { return mainIcon_; }
  HICON PlaySoundIcon() const { return playSoundIcon_; }
  HICON ChooseSoundIcon() const { return chooseSoundIcon_; }

  // The window's timers; the menus arm the tray-hide timer (103) on minimise.
  TimerHost& timers() { return *timers_; }
  PlayController& controller() { return controller_; }
  TrainingSession& session() { return session_; }
  VelkoDisplay& display() { return *display_; }

  // ControllerView
  void SetStatusText(int pane, const std::string& text) override;
  using CSkinDialog::SetStatusText;
  void OnAutoPlayChanged(bool on) override;
  void SetSignature(const std::string& signature) override;
  void ShowActions(const ActionList& actions) override;
  void ShowTrainerNote(const std::vector<std::string>& lines) override;
  void HideToTray() override;
  bool IsReportDialogOpen() override;
  bool IsAutoPlayButtonAt(Point screen) override;
  bool IsExpanded() override { return CSkinDialog::IsExpanded(); }
  WindowRect WindowRectangle() override;
  void ResizeWindow(Size outer) override;
  WindowRect ControlRect(int id) override;
  void MoveControl(int id, const WindowRect& client) override;
  void ShowControl(int id, bool show) override;
  void EnableControl(int id, bool enable) override;
  void SetControlText(int id, const std::string& text) override;
  void SetCollapseOffset(int pixels) override { CSkinDialog::SetCollapseOffset(pixels); }
  void OnExpandedChanged(bool expanded) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Initialisation steps with more than one line.
  void SetMainIcons();
  void LoadOptionIcons();
  void LayOutControls();
  void OnCommand(WPARAM wParam, LPARAM lParam);
  void EndTimers();

  MainWindowParts parts_;
  std::unique_ptr<TimerHost> timers_;
  PlayController controller_;
  TrainingSession session_;
  std::unique_ptr<VelkoDisplay> display_;
  HWND tickerPlaceholder_ = nullptr;
  HICON mainIcon_ = nullptr;
  HICON playSoundIcon_ = nullptr;
  HICON chooseSoundIcon_ = nullptr;
  std::unique_ptr<TrayIcon> tray_;
  std::function<void(int)> commandHandler_;
  std::function<void()> minimizeHandler_;
  std::map<UINT, std::function<bool(WPARAM, LPARAM)>> messageHandlers_;
};

}  // namespace karvelo
