#include "settings/options_logic.h"

#include "settings/paths.h"
#include "settings/pay_table_choice.h"
#include "settings/settings_store.h"

namespace karvelo {

std::string SpeedCaption(int speed) { return "Play Speed        " + std::to_string(speed) + "  "; }

OptionsValues OpenOptions(Settings& record) {
  if (record.PlaySpeed < kMinPlaySpeed || record.PlaySpeed > kMaxPlaySpeed) record.PlaySpeed = Settings{}.PlaySpeed;
  return OptionsValues{.alwaysOnTop = record.AlwaysOnTop,
                       .alwaysHint = record.AlwaysHint,
                       .minimizeToTray = record.MinimizeToTray,
                       .alwaysPlayAgain = record.AlwaysPlayAgain,
                       .playSoundOnStart = record.PlaySoundOnStart2,
                       .soundFile = record.SoundFile,
                       .playTime = record.PlayTime,
                       .bet = record.EditValue,
                       .speed = record.PlaySpeed,
                       .betMax = record.BetMax,
                       .expertHolds = record.Strategy == kExpertStrategy,
                       .payTable = record.PayTable,
                       .customPayTable = record.CustomPayTable};
}

OptionsValues DefaultOptions() {
  Settings defaults;
  return OpenOptions(defaults);
}

bool SoundControlsEnabled(const OptionsValues& values) { return values.playSoundOnStart != 0; }

bool PlayTimeListEnabled(const OptionsValues& values) { return values.alwaysPlayAgain != 0; }

bool CustomPayTableEnabled(const OptionsValues& values) { return values.payTable == kCustomPayTable; }

void OnPlayTimeChanged(OptionsValues& values) { values.alwaysPlayAgain = 1; }

void OnAlwaysPlayAgainChanged(OptionsValues& values, int wasTicked) {
  if (wasTicked != 0 && values.alwaysPlayAgain == 0) values.playTime = kNeverStopIndex;
}

std::string SoundToTest(const OptionsValues& values, const std::string& moduleDirectory) {
  if (values.soundFile.empty()) return {};
  return MakeAbsolutePath(moduleDirectory, values.soundFile);
}

Settings SettingsFromOptions(const OptionsValues& values, const Settings& shown) {
  Settings record = shown;
  record.PlaySpeed = values.speed;
  record.AlwaysHint = values.alwaysHint != 0;
  record.MinimizeToTray = values.minimizeToTray != 0;
  record.AlwaysOnTop = values.alwaysOnTop != 0;
  record.AlwaysPlayAgain = values.alwaysPlayAgain != 0;
  record.PlayTime = values.playTime;
  record.PlaySoundOnStart2 = values.playSoundOnStart != 0;
  record.SoundFile = values.soundFile;
  record.EditValue = values.bet;
  record.BetMax = values.betMax;
  record.Strategy = values.expertHolds != 0 ? kExpertStrategy : kRuleStrategy;
  record.PayTable = values.payTable;
  record.CustomPayTable = values.customPayTable;
  return record;
}

SaveResult SaveOptions(const OptionsValues& values, const Settings& shown, const CConfig& config) {
  return SaveSettings(SettingsFromOptions(values, shown), config);
}

SaveResult AcceptOptions(const OptionsValues& values, Settings& record, const CConfig& config) {
  const SaveResult result = SaveOptions(values, record, config);
  if (result.ok()) {
    LoadSettings(record, CConfig(result.path));
  } else {
    record = SettingsFromOptions(values, record);
    CorrectSettings(record);
  }
  return result;
}

}  // namespace karvelo
