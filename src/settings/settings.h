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

  friend bool operator==(const Settings&, const Settings&) = default;
};

// The process-wide record every subsystem reads; filled by LoadSettings on the
// UI thread only.
extern Settings settings;

}  // namespace karvelo
