#include "ui/win32/program_options_win32.h"

#include <commctrl.h>

#include "platform/sound.h"
#include "platform/win32/win32_text.h"
#include "settings/options_layout.h"
#include "settings/paths.h"
#include "ui/win32/dialog_controls_win32.h"
#include "ui/win32/file_chooser_win32.h"

namespace karvelo {
namespace {

using Kind = DialogTemplate::Kind;

constexpr int kNoId = -1;
// A caption bar without a system menu.
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION;
constexpr DWORD kCheckBox = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kGroupBox = BS_GROUPBOX;
constexpr DWORD kDropDownList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

void Add(DialogTemplate& t, Kind kind, int id, const char* text, DWORD style, const DialogUnitRect& du) {
  t.Add(kind, id, text, style | WS_VISIBLE, du.x, du.y, du.width, du.height);
}

// The template from the options layout, the controls in tab order; each
// WS_GROUP starts a group of the arrow keys (the two radio buttons, with the
// bet list between them, are one).
DialogTemplate OptionsTemplate() {
  DialogTemplate t(kOptionsTitle, kDialogStyle, kOptionsWidthDu, kOptionsHeightDu);
  Add(t, Kind::Button, kNoId, "General", kGroupBox, kGeneralGroupDu);
  Add(t, Kind::Button, IDC_ALWAYS_ON_TOP, "Always on top", kCheckBox | WS_GROUP, kAlwaysOnTopDu);
  Add(t, Kind::Button, IDC_ALWAYS_HINT, "Always hint", kCheckBox, kAlwaysHintDu);
  Add(t, Kind::Button, IDC_MINIMIZE_TO_TRAY, "Minimize to tray", kCheckBox, kMinimizeToTrayDu);
  Add(t, Kind::Button, kNoId, "Auto play", kGroupBox, kAutoPlayGroupDu);
  Add(t, Kind::Button, IDC_ALWAYS_PLAY_AGAIN, "Always play again", kCheckBox | WS_GROUP, kAlwaysPlayAgainDu);
  Add(t, Kind::Static, kNoId, "Play Time", SS_LEFT, kPlayTimeLabelDu);
  Add(t, Kind::ComboBox, IDC_PLAY_TIME, "", kDropDownList | WS_GROUP, kPlayTimeDu);
  Add(t, Kind::Button, kNoId, "Sound", kGroupBox, kSoundGroupDu);
  Add(t, Kind::Button, IDC_PLAY_SOUND, "Play sound on startup", kCheckBox | WS_GROUP, kPlaySoundDu);
  t.Add(Kind::Edit, IDC_SOUND_FILE, "", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE, kSoundFileDu.x,
        kSoundFileDu.y, kSoundFileDu.width, kSoundFileDu.height, WS_EX_CLIENTEDGE);
  Add(t, Kind::Button, IDC_TEST_SOUND, "", BS_PUSHBUTTON | BS_ICON | WS_TABSTOP, kTestSoundDu);
  Add(t, Kind::Button, IDC_BROWSE_SOUND, "", BS_PUSHBUTTON | BS_ICON | WS_TABSTOP, kBrowseSoundDu);
  Add(t, Kind::Button, IDC_SPEED_GROUP, "Play Speed", kGroupBox, kSpeedGroupDu);
  t.Add(TRACKBAR_CLASSW, IDC_SPEED, TBS_HORZ | TBS_BOTH | TBS_AUTOTICKS | WS_TABSTOP | WS_GROUP | WS_VISIBLE,
        kSpeedDu.x, kSpeedDu.y, kSpeedDu.width, kSpeedDu.height);
  Add(t, Kind::Static, kNoId, "fast", SS_LEFT, kFastLabelDu);
  Add(t, Kind::Static, kNoId, "slow", SS_LEFT, kSlowLabelDu);
  Add(t, Kind::Button, IDC_AUTOPLAY_GROUP, "Autoplay", kGroupBox, kBetGroupDu);
  Add(t, Kind::Button, IDC_BET_PER_LINE, "Bet Per Line", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, kBetPerLineDu);
  Add(t, Kind::ComboBox, IDC_BET, "", kDropDownList, kBetDu);
  Add(t, Kind::Button, IDC_BET_MAX, "Bet Max", BS_AUTORADIOBUTTON, kBetMaxDu);
  Add(t, Kind::Button, IDC_EXPERT_HOLDS, "Expert holds (exact analysis)", kCheckBox | WS_GROUP, kExpertHoldsDu);
  Add(t, Kind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, kOkDu);
  Add(t, Kind::Button, IDC_DEFAULT, "Default", BS_PUSHBUTTON | WS_TABSTOP, kDefaultDu);
  Add(t, Kind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, kCancelDu);
  return t;
}

// The trackbar is a common control of version 6 (the manifest asks for it).
void LoadSliderClass() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
}

}  // namespace

CProgramOptions::CProgramOptions(Settings& record, CConfig config, Sound* sound, HICON playIcon, HICON browseIcon)
    : ModalDialog((LoadSliderClass(), OptionsTemplate())),
      record_(record),
      config_(std::move(config)),
      sound_(sound),
      playIcon_(playIcon),
      browseIcon_(browseIcon) {}

void CProgramOptions::OnInitDialog() {
  SetUpSlider(Item(IDC_SPEED), kMinPlaySpeed, kMaxPlaySpeed);
  SetButtonIcon(Item(IDC_BROWSE_SOUND), browseIcon_);
  SetButtonIcon(Item(IDC_TEST_SOUND), playIcon_);
  FillDropDownList(Item(IDC_PLAY_TIME), kPlayTimeItems);
  FillDropDownList(Item(IDC_BET), kBetItems);
  members_ = OpenOptions(record_);
  Push();
  ShowSpeed();
  ApplyEnableRules();
}

bool CProgramOptions::OnCommand(int id, int notification) {
  switch (id) {
    case IDC_PLAY_SOUND: OnPlaySoundCheck(); return true;
    case IDC_ALWAYS_PLAY_AGAIN: OnAlwaysPlayAgainCheck(); return true;
    case IDC_TEST_SOUND: OnTestSound(); return true;
    case IDC_BROWSE_SOUND: OnBrowseSound(); return true;
    case IDC_DEFAULT: OnDefault(); return true;
    case IDC_PLAY_TIME:
      if (notification == CBN_SELCHANGE) OnPlayTimeChange();
      return true;
    case IDOK:
      SaveSettings();
      End(IDOK);
      return true;
    default: return ModalDialog::OnCommand(id, notification);
  }
}

bool CProgramOptions::OnMessage(UINT message, WPARAM, LPARAM lParam, INT_PTR&) {
  if (message != WM_HSCROLL || reinterpret_cast<HWND>(lParam) != Item(IDC_SPEED)) return false;
  ShowSpeed();
  return true;
}

OptionsValues CProgramOptions::ReadControls() const {
  const auto checked = [this](int id) { return IsDlgButtonChecked(handle(), id) == BST_CHECKED ? 1 : 0; };
  return OptionsValues{.alwaysOnTop = checked(IDC_ALWAYS_ON_TOP),
                       .alwaysHint = checked(IDC_ALWAYS_HINT),
                       .minimizeToTray = checked(IDC_MINIMIZE_TO_TRAY),
                       .alwaysPlayAgain = checked(IDC_ALWAYS_PLAY_AGAIN),
                       .playSoundOnStart = checked(IDC_PLAY_SOUND),
                       .soundFile = ItemText(IDC_SOUND_FILE),
                       .playTime = DropDownListSelection(Item(IDC_PLAY_TIME)),
                       .bet = DropDownListSelection(Item(IDC_BET)),
                       .speed = SliderPosition(Item(IDC_SPEED)),
                       .betMax = checked(IDC_BET_MAX) != 0,
                       .expertHolds = checked(IDC_EXPERT_HOLDS)};
}

void CProgramOptions::Pull() { members_ = ReadControls(); }

void CProgramOptions::Push() {
  const auto check = [this](int id, int value) { CheckDlgButton(handle(), id, value != 0 ? BST_CHECKED : BST_UNCHECKED); };
  check(IDC_ALWAYS_ON_TOP, members_.alwaysOnTop);
  check(IDC_ALWAYS_HINT, members_.alwaysHint);
  check(IDC_MINIMIZE_TO_TRAY, members_.minimizeToTray);
  check(IDC_ALWAYS_PLAY_AGAIN, members_.alwaysPlayAgain);
  check(IDC_PLAY_SOUND, members_.playSoundOnStart);
  SetItemText(IDC_SOUND_FILE, members_.soundFile);
  SelectInDropDownList(Item(IDC_PLAY_TIME), members_.playTime);
  SelectInDropDownList(Item(IDC_BET), members_.bet);
  SetSliderPosition(Item(IDC_SPEED), members_.speed);
  CheckRadioButton(handle(), IDC_BET_PER_LINE, IDC_BET_MAX, members_.betMax ? IDC_BET_MAX : IDC_BET_PER_LINE);
  check(IDC_EXPERT_HOLDS, members_.expertHolds);
}

void CProgramOptions::ShowSpeed() { SetItemText(IDC_SPEED_GROUP, SpeedCaption(SliderPosition(Item(IDC_SPEED)))); }

void CProgramOptions::ApplyEnableRules() {
  const BOOL sound = SoundControlsEnabled(members_) ? TRUE : FALSE;
  for (int id : {IDC_SOUND_FILE, IDC_TEST_SOUND, IDC_BROWSE_SOUND}) EnableWindow(Item(id), sound);
  EnableWindow(Item(IDC_PLAY_TIME), PlayTimeListEnabled(members_) ? TRUE : FALSE);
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
  const auto path = ChooseFileToOpen(handle(), {.title = kChooseSoundTitle,
                                                .initialName = "*.wav",
                                                .filter = L"WAV files (*.wav)\0*.wav\0All files\0*.*\0",
                                                .defaultExtension = L"wav"});
  if (!path) return;
  Pull();
  members_.soundFile = win32::Utf8FromWide(*path);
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
    MessageBoxW(handle(), win32::WideFromUtf8(SaveFailureMessage(saved)).c_str(), win32::WideFromUtf8(kOptionsTitle).c_str(),
                MB_OK | MB_ICONERROR);
  }
}

}  // namespace karvelo
