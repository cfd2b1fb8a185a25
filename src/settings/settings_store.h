#pragma once
#include <string>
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
// 0 or 1 becomes 0 (the rules), a PayTable outside 0..6 becomes 0 (9/6), a
// CustomPayTable that is not nine pays (ParsePayRow) becomes the 9/6 row (a
// good one is rewritten in the plain form PayRowText gives) and a
// DisplayServer other than 0, 1 or 2 becomes 0 (chosen at start).
void CorrectSettings(Settings& record);

// Every key with its value as the file holds it, booleans as 0 or 1, in the
// order PlaySpeed, AlwaysHint, MinimizeToTray, AlwaysOnTop, AlwaysPlayAgain,
// PlayTime, PlaySoundOnStart2, SoundFile, EditValue, BetMax, Strategy,
// PayTable, CustomPayTable, DisplayServer, ScreenCastToken; a new file thus
// gets its sections in the order SPEED, GENERAL, AUTO-PLAY, SOUND.
std::vector<IniValue> SettingsValues(const Settings& record);

// The Options dialog's OK step: every key written, the file replaced once.
// On failure the file is as it was and the result names the reason.
SaveResult SaveSettings(const Settings& record, const CConfig& config);

// The Wayland session gave a new restore token: it goes into the record, and
// the whole record is saved as the Options dialog saves it, so neither save
// loses what the other wrote. On the thread that owns the record.
SaveResult StoreScreenCastToken(Settings& record, const std::string& token, const CConfig& config);

}  // namespace karvelo
