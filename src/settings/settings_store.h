#pragma once
#include "settings/config.h"
#include "settings/settings.h"

namespace karvelo {

// Fills record from the file, key by key with the defaults of Settings, then
// corrects it: PlaySpeed outside 1..10 becomes 4, EditValue outside 0..6
// becomes 0, and a PlayTime below 6 (a time limit) forces AlwaysPlayAgain on.
// The main window calls LoadSettings(settings, CConfig()).
void LoadSettings(Settings& record, const CConfig& config);

// Writes all ten keys, booleans as 0 or 1, in the order PlaySpeed, AlwaysHint,
// MinimizeToTray, AlwaysOnTop, AlwaysPlayAgain, PlayTime, PlaySoundOnStart2,
// SoundFile, EditValue, BetMax; a new file thus gets its sections in the order
// SPEED, GENERAL, AUTO-PLAY, SOUND. This is the Options dialog's OK step.
void SaveSettings(const Settings& record, const CConfig& config);

}  // namespace karvelo
