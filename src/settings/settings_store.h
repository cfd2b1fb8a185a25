#pragma once
#include "settings/config.h"
#include "settings/settings.h"

namespace karvelo {

// Fills record from the file, key by key with the defaults of Settings, then
// corrects it: PlaySpeed outside 1..10 becomes 4, EditValue outside 0..6
// becomes 0, and a PlayTime below 6 (a time limit) forces AlwaysPlayAgain on.
// Strategy is read last; any value but 0 or 1 becomes 0 (the rules).
// The main window calls LoadSettings(settings, CConfig()).
void LoadSettings(Settings& record, const CConfig& config);

// Writes every key, booleans as 0 or 1, in the order PlaySpeed, AlwaysHint,
// MinimizeToTray, AlwaysOnTop, AlwaysPlayAgain, PlayTime, PlaySoundOnStart2,
// SoundFile, EditValue, BetMax, Strategy; a new file thus gets its sections in
// the order SPEED, GENERAL, AUTO-PLAY, SOUND. This is the Options dialog's OK step.
void SaveSettings(const Settings& record, const CConfig& config);

}  // namespace karvelo
