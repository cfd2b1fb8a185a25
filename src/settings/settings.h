#pragma once
#include <cstdint>
#include <string>

namespace karvelo {

// The user's preferences. Each field is named after its INI key (without the
// trailing colon); the member defaults are the values used when a key is
// missing from the file.
// Values of Settings::Strategy: the ordered hold rules, or the exactly optimal hold.
inline constexpr int32_t kRuleStrategy = 0;
inline constexpr int32_t kExpertStrategy = 1;

// Values of Settings::DisplayServer: which windowing system the Linux edition
// reads the game through. Auto chooses at start; the other two are forced.
enum class DisplayServerMode : int32_t { Auto = 0, X11 = 1, Wayland = 2 };

struct Settings {
  bool AlwaysOnTop = true;
  bool AlwaysHint = true;
  bool MinimizeToTray = false;
  bool AlwaysPlayAgain = true;
  int32_t PlayTime = 6;   // index of the play-time list; 6 "Never Stop"
  int32_t EditValue = 0;  // index of the bet list: 0 "Current", 1..5 coins, 6 "Random"
  bool BetMax = true;
  int32_t PlaySpeed = 4;  // 1..10; the auto-play pause is PlaySpeed * 301 ms
  bool PlaySoundOnStart2 = false;
  std::string SoundFile = "Trenmor.wav";
  int32_t Strategy = 0;   // how holds are chosen: kRuleStrategy or kExpertStrategy
  int32_t PayTable = 0;   // index of the pay-table list (pay_table_choice.h); 6 the custom row
  std::string CustomPayTable = "800,50,25,9,6,4,3,2,1";  // nine pays per coin, royal flush first
  // Set only in the file (the Options dialog does not show it) and read once at
  // start, since the desktop adapter lives for the whole run.
  DisplayServerMode DisplayServer = DisplayServerMode::Auto;
  // The restore token of the Wayland screen-sharing permission the user gave,
  // with which the next session starts without the share dialog; empty when
  // none was given yet. The desktop issues a new one at every session start.
  std::string ScreenCastToken;

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The process-wide record every subsystem reads; filled by LoadSettings on the
// UI thread only.
extern Settings settings;

}  // namespace karvelo
