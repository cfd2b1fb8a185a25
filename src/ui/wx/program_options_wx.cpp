#include "ui/wx/program_options_wx.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <span>

#include "settings/options_layout.h"
#include "settings/pay_table_choice.h"

namespace karvelo {
namespace {

wxRect PixelsOf(const DialogUnitRect& du) {
  const WindowRect r = OptionsRectToPixels(du);
  return wxRect(r.left, r.top, r.width(), r.height());
}

// Controls that need their own height (drop-down lists, whose template height
// is that of the opened list, and the slider), centred on their row.
void PlaceAtOwnHeight(wxWindow* control, const DialogUnitRect& du, int rowDu) {
  wxRect r = PixelsOf(du);
  const int height = control->GetBestSize().y;
  r.y += (rowDu * kOptionsPixelsPerUnit - height) / 2;
  r.height = height;
  control->SetSize(r);
}

// The template's rectangle, grown about its centre to the height the control
// needs where that is more.
void PlaceAtLeastOwnHeight(wxWindow* control, const DialogUnitRect& du) {
  if (control->GetBestSize().y > du.height * kOptionsPixelsPerUnit) {
    PlaceAtOwnHeight(control, du, du.height);
  } else {
    control->SetSize(PixelsOf(du));
  }
}

wxArrayString Items(std::span<const char* const> items) {
  wxArrayString out;
  for (const char* item : items) out.Add(item);
  return out;
}

int Checked(const wxCheckBox* box) { return box->GetValue() ? 1 : 0; }

}  // namespace

CProgramOptions::CProgramOptions(wxWindow* owner, Settings& record, CConfig config, Sound* sound,
                                 const wxIcon& playIcon, const wxIcon& browseIcon)
    : wxDialog(owner, wxID_ANY, kOptionsTitle, wxDefaultPosition, wxDefaultSize, wxCAPTION),
      model_(*this, record, std::move(config), sound) {
  const WindowRect client = OptionsRectToPixels({0, 0, kOptionsWidthDu, kOptionsHeightDu});
  SetClientSize(client.width(), client.height());
  CreateControls(playIcon, browseIcon);
  speed_->SetTickFreq(1);
  model_.OnOpen();
  CentreOnParent();
}

void CProgramOptions::CreateControls(const wxIcon& playIcon, const wxIcon& browseIcon) {
  const auto place = [](wxWindow* control, const DialogUnitRect& du) { PlaceAtLeastOwnHeight(control, du); };

  place(new wxStaticBox(this, wxID_ANY, "General"), kGeneralGroupDu);
  place(alwaysOnTop_ = new wxCheckBox(this, IDC_ALWAYS_ON_TOP, "Always on top"), kAlwaysOnTopDu);
  place(alwaysHint_ = new wxCheckBox(this, IDC_ALWAYS_HINT, "Always hint"), kAlwaysHintDu);
  place(minimizeToTray_ = new wxCheckBox(this, IDC_MINIMIZE_TO_TRAY, "Minimize to tray"), kMinimizeToTrayDu);

  place(new wxStaticBox(this, wxID_ANY, "Auto play"), kAutoPlayGroupDu);
  place(alwaysPlayAgain_ = new wxCheckBox(this, IDC_ALWAYS_PLAY_AGAIN, "Always play again"), kAlwaysPlayAgainDu);
  place(new wxStaticText(this, wxID_ANY, "Play Time"), kPlayTimeLabelDu);
  playTime_ = new wxChoice(this, IDC_PLAY_TIME, wxDefaultPosition, wxDefaultSize, Items(kPlayTimeItems));
  PlaceAtOwnHeight(playTime_, kPlayTimeDu, kDropDownRowDu);

  place(new wxStaticBox(this, wxID_ANY, "Sound"), kSoundGroupDu);
  place(playSound_ = new wxCheckBox(this, IDC_PLAY_SOUND, "Play sound on startup"), kPlaySoundDu);
  place(soundFile_ = new wxTextCtrl(this, IDC_SOUND_FILE, "", wxDefaultPosition, wxDefaultSize, wxTE_DONTWRAP),
        kSoundFileDu);
  place(testSound_ = new wxBitmapButton(this, IDC_TEST_SOUND, playIcon), kTestSoundDu);
  place(browseSound_ = new wxBitmapButton(this, IDC_BROWSE_SOUND, browseIcon), kBrowseSoundDu);

  place(speedGroup_ = new wxStaticBox(this, IDC_SPEED_GROUP, "Play Speed"), kSpeedGroupDu);
  speed_ = new wxSlider(this, IDC_SPEED, kMinPlaySpeed, kMinPlaySpeed, kMaxPlaySpeed, wxDefaultPosition,
                        wxDefaultSize, wxSL_HORIZONTAL | wxSL_BOTH | wxSL_AUTOTICKS);
  PlaceAtOwnHeight(speed_, kSpeedDu, kSpeedDu.height);
  place(new wxStaticText(this, wxID_ANY, "fast"), kFastLabelDu);
  place(new wxStaticText(this, wxID_ANY, "slow"), kSlowLabelDu);

  place(new wxStaticBox(this, IDC_AUTOPLAY_GROUP, "Autoplay"), kBetGroupDu);
  place(betPerLine_ = new wxRadioButton(this, IDC_BET_PER_LINE, "Bet Per Line", wxDefaultPosition,
                                        wxDefaultSize, wxRB_GROUP),
        kBetPerLineDu);
  // A list to choose from, not a field to type in: typed text would never be read.
  bet_ = new wxChoice(this, IDC_BET, wxDefaultPosition, wxDefaultSize, Items(kBetItems));
  PlaceAtOwnHeight(bet_, kBetDu, kDropDownRowDu);
  place(betMax_ = new wxRadioButton(this, IDC_BET_MAX, "Bet Max"), kBetMaxDu);

  place(expertHolds_ = new wxCheckBox(this, IDC_EXPERT_HOLDS, "Expert holds (exact analysis)"), kExpertHoldsDu);
  place(new wxStaticText(this, wxID_ANY, "Pay table"), kPayTableLabelDu);
  payTable_ = new wxChoice(this, IDC_PAY_TABLE, wxDefaultPosition, wxDefaultSize, Items(kPayTableItems));
  PlaceAtOwnHeight(payTable_, kPayTableDu, kDropDownRowDu);
  place(customPayTable_ = new wxTextCtrl(this, IDC_CUSTOM_PAY_TABLE, "", wxDefaultPosition, wxDefaultSize,
                                         wxTE_DONTWRAP),
        kCustomPayTableDu);
  customPayTable_->SetToolTip("Custom: nine pays per coin, royal flush first");

  wxButton* ok = new wxButton(this, wxID_OK, "OK");
  place(ok, kOkDu);
  ok->SetDefault();
  place(new wxButton(this, IDC_DEFAULT, "Default"), kDefaultDu);
  place(new wxButton(this, wxID_CANCEL, "Cancel"), kCancelDu);

  playSound_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { model_.OnPlaySoundCheck(); });
  playTime_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { model_.OnPlayTimeChange(); });
  payTable_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { model_.OnPayTableChange(); });
  alwaysPlayAgain_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { model_.OnAlwaysPlayAgainCheck(); });
  testSound_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { model_.OnTestSound(); });
  browseSound_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseSound(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { model_.OnDefault(); }, IDC_DEFAULT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  speed_->Bind(wxEVT_SLIDER, [this](wxCommandEvent& event) {
    model_.OnSpeedMoved();
    event.Skip();
  });
}

OptionsValues CProgramOptions::Read() const {
  return OptionsValues{.alwaysOnTop = Checked(alwaysOnTop_),
                       .alwaysHint = Checked(alwaysHint_),
                       .minimizeToTray = Checked(minimizeToTray_),
                       .alwaysPlayAgain = Checked(alwaysPlayAgain_),
                       .playSoundOnStart = Checked(playSound_),
                       .soundFile = soundFile_->GetValue().utf8_string(),
                       .playTime = playTime_->GetSelection(),
                       .bet = bet_->GetSelection(),
                       .speed = speed_->GetValue(),
                       .betMax = betMax_->GetValue(),
                       .expertHolds = Checked(expertHolds_),
                       .payTable = payTable_->GetSelection(),
                       .customPayTable = customPayTable_->GetValue().utf8_string()};
}

void CProgramOptions::Show(const OptionsValues& values) {
  alwaysOnTop_->SetValue(values.alwaysOnTop != 0);
  alwaysHint_->SetValue(values.alwaysHint != 0);
  minimizeToTray_->SetValue(values.minimizeToTray != 0);
  alwaysPlayAgain_->SetValue(values.alwaysPlayAgain != 0);
  playSound_->SetValue(values.playSoundOnStart != 0);
  soundFile_->ChangeValue(wxString::FromUTF8(values.soundFile));
  playTime_->SetSelection(values.playTime);
  bet_->SetSelection(values.bet);
  speed_->SetValue(values.speed);
  (values.betMax ? betMax_ : betPerLine_)->SetValue(true);
  expertHolds_->SetValue(values.expertHolds != 0);
  payTable_->SetSelection(values.payTable);
  customPayTable_->ChangeValue(wxString::FromUTF8(values.customPayTable));
}

void CProgramOptions::ShowSpeedCaption(const std::string& caption) { speedGroup_->SetLabel(caption); }

void CProgramOptions::EnableSoundControls(bool enable) {
  soundFile_->Enable(enable);
  testSound_->Enable(enable);
  browseSound_->Enable(enable);
}

void CProgramOptions::EnablePlayTimeList(bool enable) { playTime_->Enable(enable); }

void CProgramOptions::EnableCustomPayTable(bool enable) { customPayTable_->Enable(enable); }

void CProgramOptions::ReportSaveFailure(const std::string& message) {
  wxMessageBox(wxString::FromUTF8(message), kSaveFailureTitle, wxOK | wxICON_ERROR, this);
}

void CProgramOptions::OnBrowseSound() {
  wxFileDialog chooser(nullptr, kChooseSoundTitle, "", "*.wav", "WAV files (*.wav)|*.wav|All files|*",
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (chooser.ShowModal() == wxID_OK) model_.OnSoundChosen(chooser.GetPath().utf8_string());
}

void CProgramOptions::OnOk() {
  model_.OnOk();
  EndDialog(wxID_OK);
}

}  // namespace karvelo
