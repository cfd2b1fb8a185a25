#pragma once
#include <array>
#include <string>

#include "settings/config.h"
#include "settings/settings.h"

namespace karvelo {

// The options dialog without its windows: the values its controls hold, and
// what each of its handlers does to them. The dialog pulls the controls into
// OptionsValues before a handler and pushes them back after it.

inline constexpr int kNoSelection = -1;     // a list with nothing selected
inline constexpr int kNeverStopIndex = 6;   // "Never Stop" in the play-time list
inline constexpr int kMinPlaySpeed = 1;
inline constexpr int kMaxPlaySpeed = 10;

// The two drop-down lists, in the order of their indexes (the stored values).
inline constexpr std::array<const char*, 7> kPlayTimeItems{"1 hour",  "2 hour",  "4 hour",    "8 hour",
                                                           "16 hour", "24 hour", "Never Stop"};
inline constexpr std::array<const char*, 7> kBetItems{"Current", "1", "2", "3", "4", "5", "Random"};

struct OptionsValues {
  // The five check boxes, 0 or 1.
  int alwaysOnTop = 0;
  int alwaysHint = 0;
  int minimizeToTray = 0;
  int alwaysPlayAgain = 0;
  int playSoundOnStart = 0;
  std::string soundFile;
  int playTime = kNoSelection;  // selected index of the play-time list
  int bet = kNoSelection;       // selected index of the bet list
  int speed = kMinPlaySpeed;    // slider position
  bool betMax = false;          // "Bet Max" selected, else "Bet Per Line"
  int expertHolds = 0;          // check box: Strategy is the exact analysis
  int payTable = kNoSelection;  // selected index of the pay-table list
  std::string customPayTable;   // the custom row's nine pays, as typed

  friend bool operator==(const OptionsValues&, const OptionsValues&) = default;
};

// The caption of the "Play Speed" group for a slider position.
std::string SpeedCaption(int speed);

// What the dialog shows when it opens. A PlaySpeed outside 1..10 is set to 4
// in the record itself, the one change the dialog makes to it.
OptionsValues OpenOptions(Settings& record);

// The "Default" button: every control at the default of its setting.
OptionsValues DefaultOptions();

// The enable rules: the sound file box and its two buttons follow "Play sound
// on startup", the play-time list follows "Always play again", the custom
// row's box is open while "Custom" is the chosen pay table.
bool SoundControlsEnabled(const OptionsValues& values);
bool PlayTimeListEnabled(const OptionsValues& values);
bool CustomPayTableEnabled(const OptionsValues& values);

// A play time was chosen: a time limit needs "Always play again".
void OnPlayTimeChanged(OptionsValues& values);
// "Always play again" was clicked; wasTicked is its value before the click.
// Unticking it selects "Never Stop".
void OnAlwaysPlayAgainChanged(OptionsValues& values, int wasTicked);

// The file "Test Sound" plays: the sound file text resolved against the
// program's directory; empty when the text is empty.
std::string SoundToTest(const OptionsValues& values, const std::string& moduleDirectory);

// The settings the values stand for. Lists without a selection keep -1, as
// they are stored; fields the dialog does not show come from `shown`.
Settings SettingsFromOptions(const OptionsValues& values, const Settings& shown);

// The OK button: every key written to the file at once, in the settings' save
// order. The record itself is not changed: after a save the caller reloads it
// from the file, after a failed one it takes SettingsFromOptions instead, so
// the values chosen stay in force for this run.
SaveResult SaveOptions(const OptionsValues& values, const Settings& shown, const CConfig& config);

// The whole OK step of either edition: the values saved, then the record
// reloaded from the file just written; when the save failed, the record
// takes the values chosen, so they stay in force for this run, and the
// result tells the dialog what to show the user (SaveFailureMessage).
SaveResult AcceptOptions(const OptionsValues& values, Settings& record, const CConfig& config);

}  // namespace karvelo
