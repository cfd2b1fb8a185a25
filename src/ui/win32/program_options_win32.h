#pragma once
#include "settings/config.h"
#include "settings/options_dialog_model.h"
#include "settings/settings.h"
#include "ui/win32/modal_dialog_win32.h"

namespace karvelo {

// The modal "Program options" dialog: every setting, a test of the start-up
// sound and the defaults. OK saves every key to `config` at once and puts the
// values in force in the record (a failed save is shown in a message box
// naming the file and the reason; the values stay in force for this run);
// Cancel changes nothing. Opening it corrects an out-of-range PlaySpeed in
// the record.
class CProgramOptions final : public ModalDialog, private OptionsControls {
 public:
  // The icons are the main window's (play and open-folder); `sound` may be
  // null (Test Sound then plays nothing).
  CProgramOptions(Settings& record, CConfig config, Sound* sound, HICON playIcon, HICON browseIcon);

 private:
  void OnInitDialog() override;
  bool OnCommand(int id, int notification) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
  void OnBrowseSound();

  // OptionsControls
  OptionsValues Read() const override;
  void Show(const OptionsValues& values) override;
  void ShowSpeedCaption(const std::string& caption) override;
  void EnableSoundControls(bool enable) override;
  void EnablePlayTimeList(bool enable) override;
  void EnableCustomPayTable(bool enable) override;
  void ReportSaveFailure(const std::string& message) override;

  HICON playIcon_;
  HICON browseIcon_;
  OptionsDialogModel model_;
};

}  // namespace karvelo
