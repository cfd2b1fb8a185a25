#include "ui/win32/base_template_dlg_win32.h"

#include "app/control_ids.h"
#include "app/main_window_handle.h"
#include "engine/engine_state.h"
#include "platform/win32/win32_timer_host.h"
#include "settings/settings.h"
#include "ui/dialog_units.h"
#include "ui/high_dpi_rule.h"
#include "ui/main_window_layout.h"
#include "ui/win32/ticker_start_win32.h"

namespace karvelo {

namespace {

constexpr int kMainIcon = 128;
constexpr int kPlaySoundIcon = 133;
constexpr int kChooseSoundIcon = 134;

// Every timer the controller sets on the window.
constexpr int kControllerTimers[] = {TIMER_TRAY_HIDE,  TIMER_WATCH,      TIMER_AUTOPLAY_STEP,
                                     TIMER_PLAY_TIME,  TIMER_CLOCK,      TIMER_CLOCK_ENABLE,
                                     TIMER_FOREGROUND, TIMER_HINT_WAIT,  TIMER_DRAW_WATCH,
                                     TIMER_STEP_WAIT};

bool IsButton(int id) { return id == ID_AUTOPLAY || id == ID_SHOW_HINT || id == ID_PLAY_HINT || id == ID_COLLAPSE; }

}  // namespace

CBaseTemplateDlg::CBaseTemplateDlg(const MainWindowParts& parts)
    : CSkinDialog(kTitle, DialogUnitsToPixels(kMainDialogWidthDu, kMainDialogHeightDu), kSkinPicture),
      parts_(parts),
      timers_(std::make_unique<Win32TimerHost>([this](int id) { controller_.OnTimer(id); })),
      controller_(*timers_, parts.clock, parts.game, parts.engine, *this, parts.settings),
      session_(parts.game, parts.clock, *this, parts.settings, parts.sessionFolder),
      mainIcon_(IconFromPicture(kMainIcon)) {
  controller_.SetSessionRecorder(&session_.recorder());
  // Hidden: only its place and identifier matter, which the ticker takes.
  const WindowRect r = TemplateRect(ID_TICKER_PLACEHOLDER);
  tickerPlaceholder_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, r.left, r.top, r.width(), r.height(), handle(),
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(ID_TICKER_PLACEHOLDER)),
                                       GetModuleHandleW(nullptr), nullptr);
}

CBaseTemplateDlg::~CBaseTemplateDlg() {
  EndTimers();
  DestroyQuietly();
  for (HICON icon : {mainIcon_, playSoundIcon_, chooseSoundIcon_}) {
    if (icon) DestroyIcon(icon);
  }
}

bool CBaseTemplateDlg::OnInitDialog() {
  InitSkinDialog();                                                                      // 1
  SetMainIcons();                                                                        // 2
  display_ = std::make_unique<VelkoDisplay>(handle(), ID_DISPLAY, TemplateRect(ID_DISPLAY), parts_.settings);  // 3
  display_->SetPictures(parts_.pictures);
  LoadOptionIcons();                                                                     // 4
  // 5: the empty signature is a constant of the screen reader.
  SeedRandomAndLoadSettings(parts_);                                                     // 6, 7
  ApplyAlwaysOnTop();                                                                    // 8
  PlayStartupSound(parts_);                                                              // 9
  // 10: the controller starts with the clock disabled and the step idle.
  controller_.ShowInitialStatistics();                                                   // 11
  mainWindowHandle = reinterpret_cast<WindowId>(handle());                               // 12
  // 12 (tray record): the tray code supplies its icon through SetTrayIcon.
  LayOutControls();                                                                      // 13
  const int dpi = WindowDpi(handle());
  ApplyHighDpiRule(dpi, dpi);                                                            // 14
  if (ConfigureTicker(parts_)) StartTicker(handle(), *parts_.ticker, parts_.tickerDownloader);  // 15, 16
  controller_.Start();                                                                   // 17
  return true;                                                                           // 18
}

void CBaseTemplateDlg::Show() {
  ShowWindow(handle(), SW_SHOW);
  UpdateWindow(handle());
}

void CBaseTemplateDlg::SetMainIcons() {
  if (mainIcon_ == nullptr) return;
  SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(mainIcon_));
  SendMessageW(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(mainIcon_));
}

void CBaseTemplateDlg::LoadOptionIcons() {
  chooseSoundIcon_ = IconFromPicture(kChooseSoundIcon);
  playSoundIcon_ = IconFromPicture(kPlaySoundIcon);
}

void CBaseTemplateDlg::ApplyAlwaysOnTop() {
  if (parts_.settings.AlwaysOnTop) {
    SetForegroundWindow(handle());
    SetWindowPos(handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  } else {
    SetWindowPos(handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void CBaseTemplateDlg::LayOutControls() {
  const WindowRect ticker = TickerArea(ClientSize());
  SetWindowPos(tickerPlaceholder_, nullptr, ticker.left, ticker.top, ticker.width(), ticker.height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  for (int id : {ID_SHOW_HINT, ID_PLAY_HINT, ID_AUTOPLAY, ID_COLLAPSE}) MoveControl(id, FixedButtonRect(id));
}

void CBaseTemplateDlg::ApplyHighDpiRule(int dpiX, int dpiY) {
  const auto layout = HighDpiRule(dpiX, dpiY, SkinSize());
  if (!layout) return;
  MoveControl(ID_DISPLAY, layout->displayPanel);
  // The rule's outer size makes room for a caption, borders and menu bar
  // grown with the DPI, so that the skin fills the client area; how much they
  // grow differs between versions of the system, so the client area takes the
  // skin's size and the frame is what the system draws around it.
  SetClientSize(SkinSize());
}

void CBaseTemplateDlg::SetMainMenu(HMENU menu) {
  const Size client = ClientSize();
  SetMenu(handle(), menu);
  SetClientSize(client);
}

void CBaseTemplateDlg::SetTrayIcon(std::unique_ptr<TrayIcon> tray) { tray_ = std::move(tray); }

void CBaseTemplateDlg::SetCommandHandler(std::function<void(int)> handler) { commandHandler_ = std::move(handler); }

void CBaseTemplateDlg::SetMinimizeHandler(std::function<void()> handler) { minimizeHandler_ = std::move(handler); }

void CBaseTemplateDlg::SetMessageHandler(UINT message, std::function<bool(WPARAM, LPARAM)> handler) {
  messageHandlers_[message] = std::move(handler);
}

HWND CBaseTemplateDlg::DialogOwner() const { return IsWindowVisible(handle()) ? handle() : nullptr; }

void CBaseTemplateDlg::Close() {
  if (tray_) tray_->Remove();
  if (handle()) DestroyWindow(handle());
}

void CBaseTemplateDlg::EndTimers() {
  if (!timers_) return;
  for (int id : kControllerTimers) timers_->KillTimer(id);
}

LRESULT CBaseTemplateDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const auto it = messageHandlers_.find(message); it != messageHandlers_.end() && it->second(wParam, lParam)) {
    return 0;
  }
  switch (message) {
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED && minimizeHandler_) minimizeHandler_();
      break;
    case WM_QUERYDRAGICON: return reinterpret_cast<LRESULT>(mainIcon_);
    case WM_CLOSE: Close(); return 0;
    case WM_DESTROY:
      // The window's timers end with it; the program's loop ends.
      EndTimers();
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return CSkinDialog::HandleMessage(message, wParam, lParam);
}

void CBaseTemplateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (lParam != 0 && IsButton(id)) {
    if (HIWORD(wParam) != BN_CLICKED) return;
    switch (id) {
      case ID_AUTOPLAY: controller_.ToggleAutoPlay(); break;
      case ID_SHOW_HINT: controller_.OnShowHint(); break;
      case ID_PLAY_HINT: controller_.OnPlayHint(); break;
      case ID_COLLAPSE: controller_.OnCollapse(); break;
      default: break;
    }
    return;
  }
  if (commandHandler_) commandHandler_(id);
}

// ControllerView

void CBaseTemplateDlg::SetStatusText(int pane, const std::string& text) {
  CSkinDialog::SetStatusText(pane, text, true);
}

void CBaseTemplateDlg::OnAutoPlayChanged(bool on) { CSkinDialog::OnAutoPlayChanged(on); }

void CBaseTemplateDlg::OnExpandedChanged(bool expanded) { CSkinDialog::OnExpandedChanged(expanded); }

void CBaseTemplateDlg::SetSignature(const std::string& signature) {
  if (display_) display_->SetSignature(signature);
}

void CBaseTemplateDlg::ShowActions(const ActionList& actions) {
  if (display_) display_->ShowActions(actions, clickPoint.Load());
}

void CBaseTemplateDlg::ShowTrainerNote(const std::vector<std::string>& lines) {
  if (display_) display_->ShowTrainerNote(lines);
}

void CBaseTemplateDlg::HideToTray() {
  ShowWindow(handle(), SW_HIDE);
  if (tray_) tray_->Add();
}

bool CBaseTemplateDlg::IsReportDialogOpen() { return karvelo::IsReportDialogOpen(parts_.desktop); }

bool CBaseTemplateDlg::IsAutoPlayButtonAt(Point screen) {
  return WindowFromPoint(POINT{screen.x, screen.y}) == AutoPlayButton().handle();
}

WindowRect CBaseTemplateDlg::WindowRectangle() {
  RECT r{};
  GetWindowRect(handle(), &r);
  return {r.left, r.top, r.right, r.bottom};
}

void CBaseTemplateDlg::ResizeWindow(Size outer) {
  SetOuterSize(outer);
  InvalidateRect(handle(), nullptr, FALSE);
}

WindowRect CBaseTemplateDlg::ControlRect(int id) {
  const HWND control = GetDlgItem(handle(), id);
  return control ? ChildRect(control) : WindowRect{};
}

void CBaseTemplateDlg::MoveControl(int id, const WindowRect& client) {
  const HWND control = GetDlgItem(handle(), id);
  if (control == nullptr) return;
  MoveWindow(control, client.left, client.top, client.width(), client.height(), TRUE);
  InvalidateRect(control, nullptr, FALSE);
}

void CBaseTemplateDlg::ShowControl(int id, bool show) {
  if (const HWND control = GetDlgItem(handle(), id)) ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

void CBaseTemplateDlg::EnableControl(int id, bool enable) {
  if (const HWND control = GetDlgItem(handle(), id)) EnableWindow(control, enable);
}

void CBaseTemplateDlg::SetControlText(int id, const std::string& text) {
  if (const HWND control = GetDlgItem(handle(), id)) SetWindowTextW(control, Widen(text).c_str());
}

}  // namespace karvelo
