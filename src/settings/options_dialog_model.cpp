#include "settings/options_dialog_model.h"

#include "platform/sound.h"
#include "settings/paths.h"

namespace karvelo {

OptionsDialogModel::OptionsDialogModel(OptionsControls& controls, Settings& record, CConfig config, Sound* sound)
    : controls_(controls), record_(record), config_(std::move(config)), sound_(sound) {}

void OptionsDialogModel::OnOpen() {
  members_ = OpenOptions(record_);
  Push();
  ShowSpeed();
  ApplyEnableRules();
}

void OptionsDialogModel::OnPlaySoundCheck() {
  Pull();
  ApplyEnableRules();
}

void OptionsDialogModel::OnPlayTimeChange() {
  Pull();
  OnPlayTimeChanged(members_);
  Push();
}

void OptionsDialogModel::OnAlwaysPlayAgainCheck() {
  const int wasTicked = members_.alwaysPlayAgain;
  Pull();
  OnAlwaysPlayAgainChanged(members_, wasTicked);
  Push();
  ApplyEnableRules();
}

void OptionsDialogModel::OnPayTableChange() {
  Pull();
  ApplyEnableRules();
}

void OptionsDialogModel::OnSpeedMoved() {
  Pull();
  ShowSpeed();
}

void OptionsDialogModel::OnTestSound() {
  Pull();
  const std::string path = SoundToTest(members_, GetModuleDirectory());
  if (sound_ != nullptr && !path.empty()) sound_->PlayAsync(path);
}

void OptionsDialogModel::OnSoundChosen(const std::string& path) {
  Pull();
  members_.soundFile = path;
  Push();
}

void OptionsDialogModel::OnDefault() {
  members_ = DefaultOptions();
  Push();
  ShowSpeed();
  ApplyEnableRules();
}

void OptionsDialogModel::OnOk() {
  Pull();
  const SaveResult saved = AcceptOptions(members_, record_, config_);
  if (!saved.ok()) controls_.ReportSaveFailure(SaveFailureMessage(saved));
}

void OptionsDialogModel::Pull() { members_ = controls_.Read(); }

void OptionsDialogModel::Push() { controls_.Show(members_); }

void OptionsDialogModel::ShowSpeed() { controls_.ShowSpeedCaption(SpeedCaption(members_.speed)); }

void OptionsDialogModel::ApplyEnableRules() {
  controls_.EnableSoundControls(SoundControlsEnabled(members_));
  controls_.EnablePlayTimeList(PlayTimeListEnabled(members_));
  controls_.EnableCustomPayTable(CustomPayTableEnabled(members_));
}

}  // namespace karvelo
