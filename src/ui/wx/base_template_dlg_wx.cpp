#include "ui/wx/base_template_dlg_wx.h"

#include <wx/gdicmn.h>

#include "app/control_ids.h"
#include "app/main_window_handle.h"
#include "engine/engine_state.h"
#include "settings/settings.h"
#include "ui/wx/logical_dpi_wx.h"
#include "ui/wx/menu_bar_fit_wx.h"
#include "ui/wx/native_window_wx.h"
#include "ui/wx/ticker_start_wx.h"
#include "ui/wx/bitmap_btn_wx.h"
#include "ui/dialog_units.h"
#include "ui/high_dpi_rule.h"
#include "ui/main_window_layout.h"
#include "ui/wx/picture_loading_wx.h"

namespace karvelo {

namespace {

constexpr int kMainIcon = 128;
constexpr int kPlaySoundIcon = 133;
constexpr int kChooseSoundIcon = 134;

wxRect ToWx(const WindowRect& r) { return wxRect(r.left, r.top, r.width(), r.height()); }
WindowRect FromWx(const wxRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

wxIcon IconOf(int picture) {
  wxIcon icon;
  const wxImage image = LoadPicture(picture);
  if (image.IsOk()) icon.CopyFromBitmap(wxBitmap(image));
  return icon;
}

}  // namespace

CBaseTemplateDlg::CBaseTemplateDlg(const MainWindowParts& parts)
    : CSkinDialog(nullptr, kTitle, DialogUnitsToPixels(kMainDialogWidthDu, kMainDialogHeightDu), kSkinPicture),
      parts_(parts),
      timers_([this](int id) { controller_.OnTimer(id); }),
      controller_(timers_, parts.clock, parts.game, parts.engine, *this, parts.settings),
      session_(parts.game, parts.clock, *this, parts.settings, parts.sessionFolder),
      display_(nullptr),
      tickerPlaceholder_(new wxWindow(this, ID_TICKER_PLACEHOLDER, wxDefaultPosition, wxDefaultSize)),
      mainIcon_(IconOf(kMainIcon)) {
  tickerPlaceholder_->SetSize(ToWx(TemplateRect(ID_TICKER_PLACEHOLDER)));
  tickerPlaceholder_->Hide();
  controller_.SetSessionRecorder(&session_.recorder());
  Bind(wxEVT_BUTTON, &CBaseTemplateDlg::OnButton, this);
  Bind(wxEVT_CLOSE_WINDOW, &CBaseTemplateDlg::OnClose, this);
}

// The press listener's thread calls into this window until it is stopped.
CBaseTemplateDlg::~CBaseTemplateDlg() { parts_.desktop.HearPresses({}); }

bool CBaseTemplateDlg::OnInitDialog() {
  InitSkinDialog();                                                                 // 1
  SetMainIcons();                                                                   // 2
  display_ = new VelkoDisplay(this, ID_DISPLAY, ToWx(TemplateRect(ID_DISPLAY)), parts_.settings);  // 3
  display_->SetPictures(parts_.pictures);
  LoadOptionIcons();                                                                // 4
  // 5: the empty signature is a constant of the screen reader.
  SeedRandomAndLoadSettings(parts_);                                                // 6, 7
  ApplyAlwaysOnTop();                                                               // 8
  PlayStartupSound(parts_);                                                         // 9
  // 10: the controller starts with the clock disabled and the step idle.
  controller_.ShowInitialStatistics();                                              // 11
  mainWindowHandle = NativeWindowId(this);                                          // 12
  // 12 (tray record): the tray code supplies its icon through SetTrayIcon.
  LayOutControls();                                                                 // 13
  ApplyHighDpiRule(LogicalDpi(), LogicalDpi());                                     // 14
  ConfigureAndStartTicker();                                                        // 15, 16
  controller_.Start();                                                              // 17
  // Where the desktop tells of pointer presses, the draw watch looks only after one.
  if (parts_.desktop.HearPresses([this] { CallAfter([this] { controller_.OnPointerPress(); }); })) {
    controller_.SetPressesHeard();
  }
  return true;                                                                      // 18
}

void CBaseTemplateDlg::SetMainIcons() {
  if (mainIcon_.IsOk()) SetIcon(mainIcon_);
}

void CBaseTemplateDlg::LoadOptionIcons() {
  chooseSoundIcon_ = IconOf(kChooseSoundIcon);
  playSoundIcon_ = IconOf(kPlaySoundIcon);
}

void CBaseTemplateDlg::ApplyAlwaysOnTop() {
  const long style = GetWindowStyleFlag();
  if (parts_.settings.AlwaysOnTop) {
    // Raising a window that is hidden in the tray would show it again.
    if (IsShown()) Raise();
    SetWindowStyleFlag(style | wxSTAY_ON_TOP);
  } else {
    SetWindowStyleFlag(style & ~wxSTAY_ON_TOP);
  }
}

void CBaseTemplateDlg::LayOutControls() {
  const wxSize client = GetClientSize();
  tickerPlaceholder_->SetSize(ToWx(TickerArea({client.x, client.y})));
  for (int id : {ID_SHOW_HINT, ID_PLAY_HINT, ID_AUTOPLAY, ID_COLLAPSE}) MoveControl(id, FixedButtonRect(id));
}

void CBaseTemplateDlg::ApplyHighDpiRule(int dpiX, int dpiY) {
  const auto layout = HighDpiRule(dpiX, dpiY, SkinSize());
  if (!layout) return;
  MoveControl(ID_DISPLAY, layout->displayPanel);
  // The rule's outer size makes room for a caption and menu bar grown with
  // the font, so that the skin fills the client area. Here the frame and the
  // menu bar lie outside the client area: the client area keeps the skin's
  // size, and the window grows by what the menu bar grew.
  SetFixedClientSize(wxSize(SkinSize().width, SkinSize().height));
}

void CBaseTemplateDlg::ConfigureAndStartTicker() {
  // Control held at start-up: no ticker at all.
  if (ConfigureTicker(parts_)) StartTicker(this, *parts_.ticker, parts_.tickerDownloader);
}

void CBaseTemplateDlg::SetMainMenuBar(wxMenuBar* menuBar) {
  const wxSize client = GetClientSize();
  SetMenuBar(menuBar);
  FitMenuBarToWidth(*menuBar, client.x);
  SetFixedClientSize(client);
}

void CBaseTemplateDlg::SetTrayIcon(std::unique_ptr<TrayIcon> tray) { tray_ = std::move(tray); }

void CBaseTemplateDlg::OnButton(wxCommandEvent& event) {
  switch (event.GetId()) {
    case ID_AUTOPLAY: controller_.ToggleAutoPlay(); break;
    case ID_SHOW_HINT: controller_.OnShowHint(); break;
    case ID_PLAY_HINT: controller_.OnPlayHint(); break;
    case ID_COLLAPSE: controller_.OnCollapse(); break;
    default: event.Skip();
  }
}

void CBaseTemplateDlg::OnClose(wxCloseEvent&) {
  if (tray_) tray_->Remove();
  Destroy();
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
  Hide();
  if (tray_) tray_->Add();
}

bool CBaseTemplateDlg::IsReportDialogOpen() { return karvelo::IsReportDialogOpen(parts_.desktop); }

bool CBaseTemplateDlg::IsAutoPlayButtonAt(Point screen) {
  return wxFindWindowAtPoint(wxPoint(screen.x, screen.y)) == &AutoPlayButton();
}

WindowRect CBaseTemplateDlg::WindowRectangle() { return FromWx(GetScreenRect()); }

void CBaseTemplateDlg::ResizeWindow(Size outer) {
  SetFixedSize(wxSize(outer.width, outer.height));
  Refresh();
}

WindowRect CBaseTemplateDlg::ControlRect(int id) {
  wxWindow* control = FindWindow(id);
  return control ? FromWx(control->GetRect()) : WindowRect{};
}

void CBaseTemplateDlg::MoveControl(int id, const WindowRect& client) {
  wxWindow* control = FindWindow(id);
  if (control == nullptr) return;
  control->SetSize(ToWx(client));
  control->Refresh();
}

void CBaseTemplateDlg::ShowControl(int id, bool show) {
  if (wxWindow* control = FindWindow(id)) control->Show(show);
}

void CBaseTemplateDlg::EnableControl(int id, bool enable) {
  if (wxWindow* control = FindWindow(id)) control->Enable(enable);
}

void CBaseTemplateDlg::SetControlText(int id, const std::string& text) {
  if (wxWindow* control = FindWindow(id)) control->SetLabel(wxString::FromUTF8(text));
}

}  // namespace karvelo
