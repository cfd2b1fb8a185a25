#pragma once
#include <string>

#include "settings/config.h"
#include "settings/options_logic.h"
#include "settings/settings.h"

namespace karvelo {

class Sound;

// The options dialog's controls as its behaviour needs them; each toolkit's
// dialog implements them over its own windows.
class OptionsControls {
 public:
  virtual ~OptionsControls() = default;
  // What the controls hold now.
  virtual OptionsValues Read() const = 0;
  virtual void Show(const OptionsValues& values) = 0;
  virtual void ShowSpeedCaption(const std::string& caption) = 0;
  // The sound file box and its two buttons.
  virtual void EnableSoundControls(bool enable) = 0;
  virtual void EnablePlayTimeList(bool enable) = 0;
  // The custom pay row's box.
  virtual void EnableCustomPayTable(bool enable) = 0;
  // A message box naming the file and the reason.
  virtual void ReportSaveFailure(const std::string& message) = 0;
};

// The options dialog without its windows: the values last exchanged with the
// controls, and each handler in its order of pulling the controls, applying
// the rule and pushing them back. OK saves every key at once and puts the
// values in force in the record, even when the save fails; Cancel needs
// nothing. Opening corrects an out-of-range PlaySpeed in the record.
class OptionsDialogModel {
 public:
  // `sound` may be null: Test Sound then plays nothing.
  OptionsDialogModel(OptionsControls& controls, Settings& record, CConfig config, Sound* sound);

  void OnOpen();
  void OnPlaySoundCheck();
  void OnPlayTimeChange();
  void OnAlwaysPlayAgainCheck();
  void OnPayTableChange();
  void OnSpeedMoved();
  void OnTestSound();
  // The file dialog chose this file (its full path).
  void OnSoundChosen(const std::string& path);
  void OnDefault();
  void OnOk();

 private:
  // The controls into the members, and back.
  void Pull();
  void Push();
  void ShowSpeed();
  void ApplyEnableRules();

  OptionsControls& controls_;
  Settings& record_;
  CConfig config_;
  Sound* sound_;
  OptionsValues members_;
};

}  // namespace karvelo
