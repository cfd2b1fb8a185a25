#pragma once
#include <vector>

#include "settings/config.h"
#include "settings/settings.h"

namespace karvelo {

// Fills record from the file, key by key with the defaults of Settings, then
// corrects it (CorrectSettings).
// The main window calls LoadSettings(settings, CConfig()).
void LoadSettings(Settings& record, const CConfig& config);

// Brings every number into its range: PlaySpeed outside 1..10 becomes 4,
// EditValue outside 0..6 becomes 0, a PlayTime below 6 (a time limit, or a
// list saved without a selection) forces AlwaysPlayAgain on and then a
// PlayTime outside 0..6 becomes 6 ("Never Stop"), and a Strategy other than
// 0 or 1 becomes 0 (the rules), a PayTable outside 0..6 becomes 0 (9/6) and a
// CustomPayTable that is not nine pays (ParsePayRow) becomes the 9/6 row; a
// good one is rewritten in the plain form PayRowText gives.
void CorrectSettings(Settings& record);

// Every key with its value as the file holds it, booleans as 0 or 1, in the
// order PlaySpeed, AlwaysHint, MinimizeToTray, AlwaysOnTop, AlwaysPlayAgain,
// PlayTime, PlaySoundOnStart2, SoundFile, EditValue, BetMax, Strategy,
// PayTable, CustomPayTable; a new
// file thus gets its sections in the order SPEED, GENERAL, AUTO-PLAY, SOUND.
std::vector<IniValue> SettingsValues(const Settings& record);

// The Options dialog's OK step: every key written, the file replaced once.
// On failure the file is as it was and the result names the reason.
SaveResult SaveSettings(const Settings& record, const CConfig& config);

}  // namespace karvelo
