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

#include "platform/sound.h"
#include "settings/options_layout.h"
#include "settings/paths.h"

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

wxArrayString Items(const std::array<const char*, 7>& items) {
  wxArrayString out;
  for (const char* item : items) out.Add(item);
  return out;
}

int Checked(const wxCheckBox* box) { return box->GetValue() ? 1 : 0; }

}  // namespace

CProgramOptions::CProgramOptions(wxWindow* owner, Settings& record, CConfig config, Sound* sound,
                                 const wxIcon& playIcon, const wxIcon& browseIcon)
    : wxDialog(owner, wxID_ANY, kOptionsTitle, wxDefaultPosition, wxDefaultSize, wxCAPTION),
      record_(record),
      config_(std::move(config)),
      sound_(sound) {
  const WindowRect client = OptionsRectToPixels({0, 0, kOptionsWidthDu, kOptionsHeightDu});
  SetClientSize(client.width(), client.height());
  CreateControls(playIcon, browseIcon);
  OnInitDialog();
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

  wxButton* ok = new wxButton(this, wxID_OK, "OK");
  place(ok, kOkDu);
  ok->SetDefault();
  place(new wxButton(this, IDC_DEFAULT, "Default"), kDefaultDu);
  place(new wxButton(this, wxID_CANCEL, "Cancel"), kCancelDu);

  playSound_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPlaySoundCheck(); });
  playTime_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPlayTimeChange(); });
  alwaysPlayAgain_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnAlwaysPlayAgainCheck(); });
  testSound_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTestSound(); });
  browseSound_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowseSound(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefault(); }, IDC_DEFAULT);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  speed_->Bind(wxEVT_SLIDER, [this](wxCommandEvent& event) {
    ShowSpeed();
    event.Skip();
  });
}

void CProgramOptions::OnInitDialog() {
  speed_->SetTickFreq(1);
  members_ = OpenOptions(record_);
  Push();
  ShowSpeed();
  ApplyEnableRules();
}

OptionsValues CProgramOptions::ReadControls() const {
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
                       .expertHolds = Checked(expertHolds_)};
}

void CProgramOptions::Pull() { members_ = ReadControls(); }

void CProgramOptions::Push() {
  alwaysOnTop_->SetValue(members_.alwaysOnTop != 0);
  alwaysHint_->SetValue(members_.alwaysHint != 0);
  minimizeToTray_->SetValue(members_.minimizeToTray != 0);
  alwaysPlayAgain_->SetValue(members_.alwaysPlayAgain != 0);
  playSound_->SetValue(members_.playSoundOnStart != 0);
  soundFile_->ChangeValue(wxString::FromUTF8(members_.soundFile));
  playTime_->SetSelection(members_.playTime);
  bet_->SetSelection(members_.bet);
  speed_->SetValue(members_.speed);
  (members_.betMax ? betMax_ : betPerLine_)->SetValue(true);
  expertHolds_->SetValue(members_.expertHolds != 0);
}

void CProgramOptions::ShowSpeed() { speedGroup_->SetLabel(SpeedCaption(speed_->GetValue())); }

void CProgramOptions::ApplyEnableRules() {
  const bool sound = SoundControlsEnabled(members_);
  soundFile_->Enable(sound);
  testSound_->Enable(sound);
  browseSound_->Enable(sound);
  playTime_->Enable(PlayTimeListEnabled(members_));
}

void CProgramOptions::OnPlaySoundCheck() {
  Pull();
  ApplyEnableRules();
}

void CProgramOptions::OnPlayTimeChange() {
  Pull();
  karvelo::OnPlayTimeChanged(members_);
  Push();
}

void CProgramOptions::OnAlwaysPlayAgainCheck() {
  const int wasTicked = members_.alwaysPlayAgain;
  Pull();
  karvelo::OnAlwaysPlayAgainChanged(members_, wasTicked);
  Push();
  ApplyEnableRules();
}

void CProgramOptions::OnTestSound() {
  Pull();
  const std::string path = SoundToTest(members_, GetModuleDirectory());
  if (sound_ != nullptr && !path.empty()) sound_->PlayAsync(path);
}

void CProgramOptions::OnBrowseSound() {
  wxFileDialog chooser(nullptr, kChooseSoundTitle, "", "*.wav", "WAV files (*.wav)|*.wav|All files|*",
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (chooser.ShowModal() != wxID_OK) return;
  Pull();
  members_.soundFile = chooser.GetPath().utf8_string();
  Push();
}

void CProgramOptions::OnDefault() {
  members_ = DefaultOptions();
  Push();
  ShowSpeed();
  ApplyEnableRules();
}

void CProgramOptions::SaveSettings() {
  Pull();
  const SaveResult saved = AcceptOptions(members_, record_, config_);
  if (!saved.ok()) {
    wxMessageBox(wxString::FromUTF8(SaveFailureMessage(saved)), kSaveFailureTitle, wxOK | wxICON_ERROR, this);
  }
}

void CProgramOptions::OnOk() {
  SaveSettings();
  EndDialog(wxID_OK);
}

}  // namespace karvelo
