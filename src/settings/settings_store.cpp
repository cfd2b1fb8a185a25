#include "settings/settings_store.h"

#include "settings/pay_table_choice.h"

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
constexpr const char* kPayTableKey = "PayTable:";
constexpr const char* kCustomPayTableKey = "CustomPayTable:";
constexpr const char* kDisplayServer = "DisplayServer:";
constexpr const char* kScreenCastToken = "ScreenCastToken:";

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
  record.BetMax = ReadBool(config, kAutoPlay, kBetMax, defaults.BetMax);
  record.Strategy = config.ReadInt(kAutoPlay, kStrategy, defaults.Strategy);
  record.PayTable = config.ReadInt(kAutoPlay, kPayTableKey, defaults.PayTable);
  record.CustomPayTable = config.ReadString(kAutoPlay, kCustomPayTableKey, defaults.CustomPayTable);
  record.DisplayServer = static_cast<DisplayServerMode>(
      config.ReadInt(kGeneral, kDisplayServer, static_cast<int>(defaults.DisplayServer)));
  record.ScreenCastToken = config.ReadString(kGeneral, kScreenCastToken, defaults.ScreenCastToken);
  CorrectSettings(record);
}

void CorrectSettings(Settings& record) {
  const Settings defaults;
  if (record.EditValue < 0 || record.EditValue > 6) record.EditValue = defaults.EditValue;
  if (record.PlaySpeed < 1 || record.PlaySpeed > 10) record.PlaySpeed = defaults.PlaySpeed;
  if (record.PlayTime < kNoTimeLimit && !record.AlwaysPlayAgain) record.AlwaysPlayAgain = true;
  if (record.PlayTime < 0 || record.PlayTime > kNoTimeLimit) record.PlayTime = kNoTimeLimit;
  if (record.Strategy != kExpertStrategy) record.Strategy = kRuleStrategy;
  if (record.PayTable < 0 || record.PayTable >= kPayTableCount) record.PayTable = defaults.PayTable;
  const auto custom = ParsePayRow(record.CustomPayTable);
  record.CustomPayTable = custom ? PayRowText(*custom) : defaults.CustomPayTable;
  switch (record.DisplayServer) {
    case DisplayServerMode::Auto:
    case DisplayServerMode::X11:
    case DisplayServerMode::Wayland:
      break;
    default:
      record.DisplayServer = defaults.DisplayServer;
  }
}

std::vector<IniValue> SettingsValues(const Settings& record) {
  const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  return {{kSpeed, kPlaySpeed, std::to_string(record.PlaySpeed)},
          {kGeneral, kAlwaysHint, flag(record.AlwaysHint)},
          {kGeneral, kMinimizeToTray, flag(record.MinimizeToTray)},
          {kGeneral, kAlwaysOnTop, flag(record.AlwaysOnTop)},
          {kAutoPlay, kAlwaysPlayAgain, flag(record.AlwaysPlayAgain)},
          {kAutoPlay, kPlayTime, std::to_string(record.PlayTime)},
          {kSound, kPlaySoundOnStart2, flag(record.PlaySoundOnStart2)},
          {kSound, kSoundFile, record.SoundFile},
          {kAutoPlay, kEditValue, std::to_string(record.EditValue)},
          {kAutoPlay, kBetMax, flag(record.BetMax)},
          {kAutoPlay, kStrategy, std::to_string(record.Strategy)},
          {kAutoPlay, kPayTableKey, std::to_string(record.PayTable)},
          {kAutoPlay, kCustomPayTableKey, record.CustomPayTable},
          {kGeneral, kDisplayServer, std::to_string(static_cast<int>(record.DisplayServer))},
          {kGeneral, kScreenCastToken, record.ScreenCastToken}};
}

SaveResult SaveSettings(const Settings& record, const CConfig& config) {
  return config.Write(SettingsValues(record));
}

SaveResult StoreScreenCastToken(Settings& record, const std::string& token, const CConfig& config) {
  record.ScreenCastToken = token;
  return SaveSettings(record, config);
}

}  // namespace karvelo
