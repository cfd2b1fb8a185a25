#pragma once
#include <memory>
#include <string>

#include <wx/icon.h>
#include <wx/menu.h>

#include "app/controller_view.h"
#include "app/main_window_parts.h"
#include "app/main_window_start.h"
#include "app/play_controller.h"
#include "app/training_session.h"
#include "app/tray_icon.h"
#include "ui/wx/wx_timer_host_wx.h"
#include "ui/wx/skin_dialog_wx.h"
#include "ui/wx/velko_display_wx.h"

namespace karvelo {

// The main window: the skinned dialog with the display panel, driven by the
// play controller through its timers and the four buttons. It lives for the
// whole run; closing it ends the program.
class CBaseTemplateDlg : public CSkinDialog, public ControllerView {
 public:
  static constexpr const char* kTitle = kMainWindowTitle;

  explicit CBaseTemplateDlg(const MainWindowParts& parts);
  ~CBaseTemplateDlg() override;

  // The initialisation in its fixed order; the window always opens. Call once,
  // then show the window.
  bool OnInitDialog();

  // Hooks for the menus and the tray: the menu bar is placed above the client
  // area, which keeps its size; the tray icon is added when the window hides
  // to the tray and removed when it closes.
  void SetMainMenuBar(wxMenuBar* menuBar);
  void SetTrayIcon(std::unique_ptr<TrayIcon> tray);
  // Topmost when AlwaysOnTop is set, explicitly not topmost otherwise; raised
  // when set unless hidden in the tray. Position and size are kept.
  void ApplyAlwaysOnTop();

  // Above 96 pixels per inch (the mean of the two logical resolutions) the
  // client area takes the skin's size and the display panel a larger
  // rectangle. The initialisation applies it with the toolkit's logical
  // resolution for text (LogicalDpi), not the monitor's physical size; with
  // GDK_SCALE the window is the 96 dpi one, scaled by GTK.
  void ApplyHighDpiRule(int dpiX, int dpiY);

  // The 16 x 16 icons of the options dialog's sound buttons (resources 133
  // and 134).
  const wxIcon& PlaySoundIcon() const { return playSoundIcon_; }
  const wxIcon& ChooseSoundIcon() const { return chooseSoundIcon_; }
  // The application icon (resource 128), also the tray icon's.
  const wxIcon& MainIcon() const { return mainIcon_; }
  // The window's timers; the menus arm the tray-hide timer (103) on minimise.
  TimerHost& timers() { return timers_; }

  PlayController& controller() { return controller_; }
  TrainingSession& session() { return session_; }
  VelkoDisplay& display() { return *display_; }

  // ControllerView
  using CSkinDialog::SetStatusText;
  void SetStatusText(int pane, const std::string& text) override;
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

 private:
  // Initialisation steps with more than one line.
  void SetMainIcons();
  void LoadOptionIcons();
  void LayOutControls();
  void ConfigureAndStartTicker();

  void OnButton(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);

  MainWindowParts parts_;
  WxTimerHost timers_;
  PlayController controller_;
  TrainingSession session_;
  VelkoDisplay* display_;
  wxWindow* tickerPlaceholder_;
  wxIcon mainIcon_;
  wxIcon playSoundIcon_;
  wxIcon chooseSoundIcon_;
  std::unique_ptr<TrayIcon> tray_;
};

}  // namespace karvelo
