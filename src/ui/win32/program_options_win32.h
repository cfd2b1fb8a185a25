#pragma once
#include "settings/config.h"
#include "settings/options_logic.h"
#include "settings/settings.h"
#include "ui/win32/modal_dialog_win32.h"

namespace karvelo {

class Sound;

// The modal "Program options" dialog: every setting, a test of the start-up
// sound and the defaults. OK saves every key to `config` at once and puts the
// values in force in the record (a failed save is shown in a message box
// naming the file and the reason; the values stay in force for this run);
// Cancel changes nothing. Opening it corrects an out-of-range PlaySpeed in
// the record.
class CProgramOptions final : public ModalDialog {
 public:
  // The icons are the main window's (play and open-folder); `sound` may be
  // null (Test Sound then plays nothing).
  CProgramOptions(Settings& record, CConfig config, Sound* sound, HICON playIcon, HICON browseIcon);

 private:
  void OnInitDialog() override;
  bool OnCommand(int id, int notification) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

  // The handlers of the controls.
  void OnPlaySoundCheck();
  void OnPlayTimeChange();
  void OnAlwaysPlayAgainCheck();
  void OnTestSound();
  void OnBrowseSound();
  void OnDefault();
  // The OK step: the controls into the members, every key saved.
  void SaveSettings();

  OptionsValues ReadControls() const;
  // The controls into the members, and back.
  void Pull();
  void Push();
  void ShowSpeed();
  void ApplyEnableRules();

  Settings& record_;
  CConfig config_;
  Sound* sound_;
  HICON playIcon_;
  HICON browseIcon_;
  // The values last exchanged with the controls.
  OptionsValues members_;
};

}  // namespace karvelo
