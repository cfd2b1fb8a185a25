#include "ui/win32/program_options_win32.h"

#include <commctrl.h>

#include "platform/win32/win32_text.h"
#include "settings/options_layout.h"
#include "settings/pay_table_choice.h"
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
  Add(t, Kind::Static, kNoId, "Pay table", SS_LEFT, kPayTableLabelDu);
  Add(t, Kind::ComboBox, IDC_PAY_TABLE, "", kDropDownList | WS_GROUP, kPayTableDu);
  t.Add(Kind::Edit, IDC_CUSTOM_PAY_TABLE, "", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP | WS_VISIBLE, kCustomPayTableDu.x,
        kCustomPayTableDu.y, kCustomPayTableDu.width, kCustomPayTableDu.height, WS_EX_CLIENTEDGE);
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
      playIcon_(playIcon),
      browseIcon_(browseIcon),
      model_(*this, record, std::move(config), sound) {}

void CProgramOptions::OnInitDialog() {
  SetUpSlider(Item(IDC_SPEED), kMinPlaySpeed, kMaxPlaySpeed);
  SetButtonIcon(Item(IDC_BROWSE_SOUND), browseIcon_);
  SetButtonIcon(Item(IDC_TEST_SOUND), playIcon_);
  FillDropDownList(Item(IDC_PLAY_TIME), kPlayTimeItems);
  FillDropDownList(Item(IDC_BET), kBetItems);
  FillDropDownList(Item(IDC_PAY_TABLE), kPayTableItems);
  model_.OnOpen();
}

bool CProgramOptions::OnCommand(int id, int notification) {
  switch (id) {
    case IDC_PLAY_SOUND: model_.OnPlaySoundCheck(); return true;
    case IDC_ALWAYS_PLAY_AGAIN: model_.OnAlwaysPlayAgainCheck(); return true;
    case IDC_TEST_SOUND: model_.OnTestSound(); return true;
    case IDC_BROWSE_SOUND: OnBrowseSound(); return true;
    case IDC_DEFAULT: model_.OnDefault(); return true;
    case IDC_PLAY_TIME:
      if (notification == CBN_SELCHANGE) model_.OnPlayTimeChange();
      return true;
    case IDC_PAY_TABLE:
      if (notification == CBN_SELCHANGE) model_.OnPayTableChange();
      return true;
    case IDOK:
      model_.OnOk();
      End(IDOK);
      return true;
    default: return ModalDialog::OnCommand(id, notification);
  }
}

bool CProgramOptions::OnMessage(UINT message, WPARAM, LPARAM lParam, INT_PTR&) {
  if (message != WM_HSCROLL || reinterpret_cast<HWND>(lParam) != Item(IDC_SPEED)) return false;
  model_.OnSpeedMoved();
  return true;
}

void CProgramOptions::OnBrowseSound() {
  const auto path = ChooseFileToOpen(handle(), {.title = kChooseSoundTitle,
                                                .initialName = "*.wav",
                                                .filter = L"WAV files (*.wav)\0*.wav\0All files\0*.*\0",
                                                .defaultExtension = L"wav"});
  if (path) model_.OnSoundChosen(win32::Utf8FromWide(*path));
}

OptionsValues CProgramOptions::Read() const {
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
                       .expertHolds = checked(IDC_EXPERT_HOLDS),
                       .payTable = DropDownListSelection(Item(IDC_PAY_TABLE)),
                       .customPayTable = ItemText(IDC_CUSTOM_PAY_TABLE)};
}

void CProgramOptions::Show(const OptionsValues& values) {
  const auto check = [this](int id, int value) { CheckDlgButton(handle(), id, value != 0 ? BST_CHECKED : BST_UNCHECKED); };
  check(IDC_ALWAYS_ON_TOP, values.alwaysOnTop);
  check(IDC_ALWAYS_HINT, values.alwaysHint);
  check(IDC_MINIMIZE_TO_TRAY, values.minimizeToTray);
  check(IDC_ALWAYS_PLAY_AGAIN, values.alwaysPlayAgain);
  check(IDC_PLAY_SOUND, values.playSoundOnStart);
  SetItemText(IDC_SOUND_FILE, values.soundFile);
  SelectInDropDownList(Item(IDC_PLAY_TIME), values.playTime);
  SelectInDropDownList(Item(IDC_BET), values.bet);
  SetSliderPosition(Item(IDC_SPEED), values.speed);
  CheckRadioButton(handle(), IDC_BET_PER_LINE, IDC_BET_MAX, values.betMax ? IDC_BET_MAX : IDC_BET_PER_LINE);
  check(IDC_EXPERT_HOLDS, values.expertHolds);
  SelectInDropDownList(Item(IDC_PAY_TABLE), values.payTable);
  SetItemText(IDC_CUSTOM_PAY_TABLE, values.customPayTable);
}

void CProgramOptions::ShowSpeedCaption(const std::string& caption) { SetItemText(IDC_SPEED_GROUP, caption); }

void CProgramOptions::EnableSoundControls(bool enable) {
  for (int id : {IDC_SOUND_FILE, IDC_TEST_SOUND, IDC_BROWSE_SOUND}) EnableWindow(Item(id), enable ? TRUE : FALSE);
}

void CProgramOptions::EnablePlayTimeList(bool enable) { EnableWindow(Item(IDC_PLAY_TIME), enable ? TRUE : FALSE); }

void CProgramOptions::EnableCustomPayTable(bool enable) {
  EnableWindow(Item(IDC_CUSTOM_PAY_TABLE), enable ? TRUE : FALSE);
}

void CProgramOptions::ReportSaveFailure(const std::string& message) {
  MessageBoxW(handle(), win32::WideFromUtf8(message).c_str(), win32::WideFromUtf8(kSaveFailureTitle).c_str(),
              MB_OK | MB_ICONERROR);
}

}  // namespace karvelo
