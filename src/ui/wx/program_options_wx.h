#pragma once
#include <wx/dialog.h>
#include <wx/icon.h>

#include "settings/config.h"
#include "settings/options_dialog_model.h"
#include "settings/settings.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxSlider;
class wxStaticBox;
class wxTextCtrl;
class wxBitmapButton;
class wxScrollEvent;

namespace karvelo {

// The modal "Program options" dialog: every setting, a test of the start-up
// sound and the defaults. OK writes every key to `config` and reloads the
// record from it; when the file cannot be written, it tells the user why and
// the record takes the values chosen for this run. Cancel changes nothing
// but an out-of-range PlaySpeed, which the dialog corrects when it opens.
class CProgramOptions : public wxDialog, private OptionsControls {
 public:
  // The icons are the main window's (play and open-folder); `sound` may be
  // null (Test Sound then plays nothing).
  CProgramOptions(wxWindow* owner, Settings& record, CConfig config, Sound* sound, const wxIcon& playIcon,
                  const wxIcon& browseIcon);

 private:
  void CreateControls(const wxIcon& playIcon, const wxIcon& browseIcon);
  void OnBrowseSound();
  void OnOk();

  // OptionsControls
  OptionsValues Read() const override;
  void Show(const OptionsValues& values) override;
  void ShowSpeedCaption(const std::string& caption) override;
  void EnableSoundControls(bool enable) override;
  void EnablePlayTimeList(bool enable) override;
  void EnableCustomPayTable(bool enable) override;
  void ReportSaveFailure(const std::string& message) override;

  OptionsDialogModel model_;
  wxCheckBox* alwaysOnTop_;
  wxCheckBox* alwaysHint_;
  wxCheckBox* minimizeToTray_;
  wxCheckBox* alwaysPlayAgain_;
  wxChoice* playTime_;
  wxCheckBox* playSound_;
  wxTextCtrl* soundFile_;
  wxBitmapButton* testSound_;
  wxBitmapButton* browseSound_;
  wxStaticBox* speedGroup_;
  wxSlider* speed_;
  wxRadioButton* betPerLine_;
  wxChoice* bet_;
  wxRadioButton* betMax_;
  wxCheckBox* expertHolds_;
  wxChoice* payTable_;
  wxTextCtrl* customPayTable_;
};

}  // namespace karvelo
