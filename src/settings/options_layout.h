#pragma once
#include "platform/geometry.h"

namespace karvelo {

// The options dialog's template: control identifiers and rectangles in
// dialog units (x, y, width, height). The expert check box and the pay-table
// row are this program's own additions; the buttons sit two rows lower to make
// room for them.
struct DialogUnitRect {
  int x, y, width, height;
};

// GTK's controls carry more padding than the template's were drawn for, so
// this dialog is laid out at two pixels per dialog unit each way.
inline constexpr int kOptionsPixelsPerUnit = 2;
// A drop-down list's closed box is centred on the template's first row.
inline constexpr int kDropDownRowDu = 12;

constexpr WindowRect OptionsRectToPixels(const DialogUnitRect& du) {
  constexpr int k = kOptionsPixelsPerUnit;
  return {du.x * k, du.y * k, (du.x + du.width) * k, (du.y + du.height) * k};
}

inline constexpr const char* kOptionsTitle = "Program options";
inline constexpr const char* kChooseSoundTitle = "Choose the start-up sound";
inline constexpr int kOptionsWidthDu = 214;
inline constexpr int kOptionsHeightDu = 214;

inline constexpr int IDC_ALWAYS_ON_TOP = 1043;
inline constexpr int IDC_ALWAYS_HINT = 1044;
inline constexpr int IDC_MINIMIZE_TO_TRAY = 1263;
inline constexpr int IDC_ALWAYS_PLAY_AGAIN = 1042;
inline constexpr int IDC_PLAY_TIME = 1041;
inline constexpr int IDC_PLAY_SOUND = 1047;
inline constexpr int IDC_SOUND_FILE = 1040;
inline constexpr int IDC_TEST_SOUND = 1036;
inline constexpr int IDC_BROWSE_SOUND = 1037;
inline constexpr int IDC_SPEED_GROUP = 1001;
inline constexpr int IDC_SPEED = 1045;
inline constexpr int IDC_AUTOPLAY_GROUP = 1003;
inline constexpr int IDC_BET_PER_LINE = 1012;
inline constexpr int IDC_BET = 1016;
inline constexpr int IDC_BET_MAX = 1013;
inline constexpr int IDC_EXPERT_HOLDS = 1162;
inline constexpr int IDC_PAY_TABLE = 1163;
inline constexpr int IDC_CUSTOM_PAY_TABLE = 1164;
inline constexpr int IDC_DEFAULT = 1161;

inline constexpr DialogUnitRect kGeneralGroupDu{7, 7, 83, 43};
inline constexpr DialogUnitRect kAlwaysOnTopDu{13, 16, 66, 10};
inline constexpr DialogUnitRect kAlwaysHintDu{13, 27, 66, 10};
inline constexpr DialogUnitRect kMinimizeToTrayDu{13, 38, 71, 8};
inline constexpr DialogUnitRect kAutoPlayGroupDu{93, 7, 112, 43};
inline constexpr DialogUnitRect kAlwaysPlayAgainDu{99, 18, 79, 10};
inline constexpr DialogUnitRect kPlayTimeLabelDu{100, 33, 33, 10};
inline constexpr DialogUnitRect kPlayTimeDu{139, 31, 57, 60};
inline constexpr DialogUnitRect kSoundGroupDu{7, 52, 198, 39};
inline constexpr DialogUnitRect kPlaySoundDu{18, 61, 88, 10};
inline constexpr DialogUnitRect kSoundFileDu{17, 74, 138, 12};
inline constexpr DialogUnitRect kTestSoundDu{162, 74, 15, 13};
inline constexpr DialogUnitRect kBrowseSoundDu{182, 74, 15, 13};
inline constexpr DialogUnitRect kSpeedGroupDu{7, 95, 198, 28};
inline constexpr DialogUnitRect kSpeedDu{37, 104, 140, 14};
inline constexpr DialogUnitRect kFastLabelDu{21, 108, 14, 8};
inline constexpr DialogUnitRect kSlowLabelDu{177, 108, 14, 8};
inline constexpr DialogUnitRect kBetGroupDu{7, 128, 198, 31};
inline constexpr DialogUnitRect kBetPerLineDu{16, 140, 55, 10};
inline constexpr DialogUnitRect kBetDu{74, 139, 60, 75};  // wider: room for GTK's arrow
inline constexpr DialogUnitRect kBetMaxDu{148, 140, 42, 10};
inline constexpr DialogUnitRect kExpertHoldsDu{13, 163, 190, 10};
inline constexpr DialogUnitRect kPayTableLabelDu{13, 178, 34, 10};
inline constexpr DialogUnitRect kPayTableDu{48, 176, 84, 80};
inline constexpr DialogUnitRect kCustomPayTableDu{136, 176, 69, 12};  // nine pays, royal flush first
inline constexpr DialogUnitRect kOkDu{23, 193, 50, 14};
inline constexpr DialogUnitRect kDefaultDu{83, 193, 50, 14};
inline constexpr DialogUnitRect kCancelDu{143, 193, 50, 14};

}  // namespace karvelo
