#include "settings/settings_store.h"

namespace karvelo {
namespace {

constexpr const char* kGeneral = "GENERAL";
constexpr const char* kAutoPlay = "AUTO-PLAY";
constexpr const char* kSpeed = "SPEED";
constexpr const char* kSound = "SOUND";

constexpr const char* kAlwaysOnTop = "AlwaysOnTop:";
constexpr const char* kAlwaysHint = "AlwaysHint:";
constexpr const char* kMinimizeToTray = "MinimizeToTray:";
constexpr const char* kAlwaysPlayAgain = "AlwaysPlayAgain:";
constexpr const char* kPlayTime = "PlayTime:";
constexpr const char* kEditValue = "EditValue:";
constexpr const char* kBetMax = "BetMax:";
constexpr const char* kPlaySpeed = "PlaySpeed:";
constexpr const char* kPlaySoundOnStart2 = "PlaySoundOnStart2:";
constexpr const char* kSoundFile = "SoundFile:";
constexpr const char* kStrategy = "Strategy:";

constexpr int kNoTimeLimit = 6;

bool ReadBool(const CConfig& config, const char* section, const char* key, bool defaultValue) {
  return config.ReadInt(section, key, defaultValue ? 1 : 0) != 0;
}

}  // namespace

void LoadSettings(Settings& record, const CConfig& config) {
  const Settings defaults;
  record.PlaySpeed = config.ReadInt(kSpeed, kPlaySpeed, defaults.PlaySpeed);
  record.AlwaysHint = ReadBool(config, kGeneral, kAlwaysHint, defaults.AlwaysHint);
  record.MinimizeToTray = ReadBool(config, kGeneral, kMinimizeToTray, defaults.MinimizeToTray);
  record.AlwaysOnTop = ReadBool(config, kGeneral, kAlwaysOnTop, defaults.AlwaysOnTop);
  record.AlwaysPlayAgain = ReadBool(config, kAutoPlay, kAlwaysPlayAgain, defaults.AlwaysPlayAgain);
  record.PlayTime = config.ReadInt(kAutoPlay, kPlayTime, defaults.PlayTime);
  record.PlaySoundOnStart2 =
      ReadBool(config, kSound, kPlaySoundOnStart2, defaults.PlaySoundOnStart2);
  record.SoundFile = config.ReadString(kSound, kSoundFile, defaults.SoundFile);
  record.EditValue = config.ReadInt(kAutoPlay, kEditValue, defaults.EditValue);
  if (record.EditValue < 0 || record.EditValue > 6) record.EditValue = 0;
  record.BetMax = ReadBool(config, kAutoPlay, kBetMax, defaults.BetMax);
  if (record.PlaySpeed < 1 || record.PlaySpeed > 10) record.PlaySpeed = defaults.PlaySpeed;
  if (record.PlayTime < kNoTimeLimit && !record.AlwaysPlayAgain) record.AlwaysPlayAgain = true;
  record.Strategy = config.ReadInt(kAutoPlay, kStrategy, defaults.Strategy);
  if (record.Strategy != kExpertStrategy) record.Strategy = kRuleStrategy;
}

void SaveSettings(const Settings& record, const CConfig& config) {
  config.WriteInt(kSpeed, kPlaySpeed, record.PlaySpeed);
  config.WriteInt(kGeneral, kAlwaysHint, record.AlwaysHint ? 1 : 0);
  config.WriteInt(kGeneral, kMinimizeToTray, record.MinimizeToTray ? 1 : 0);
  config.WriteInt(kGeneral, kAlwaysOnTop, record.AlwaysOnTop ? 1 : 0);
  config.WriteInt(kAutoPlay, kAlwaysPlayAgain, record.AlwaysPlayAgain ? 1 : 0);
  config.WriteInt(kAutoPlay, kPlayTime, record.PlayTime);
  config.WriteInt(kSound, kPlaySoundOnStart2, record.PlaySoundOnStart2 ? 1 : 0);
  config.WriteString(kSound, kSoundFile, record.SoundFile);
  config.WriteInt(kAutoPlay, kEditValue, record.EditValue);
  config.WriteInt(kAutoPlay, kBetMax, record.BetMax ? 1 : 0);
  config.WriteInt(kAutoPlay, kStrategy, record.Strategy);
}

}  // namespace karvelo
