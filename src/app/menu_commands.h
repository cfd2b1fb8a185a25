#pragma once

namespace karvelo {

// Command identifiers of the main window's menu bar and the tray menu.
inline constexpr int ID_PROGRAM_OPTIONS = 32771;
inline constexpr int ID_REQUEST_FEATURE = 32772;
inline constexpr int ID_APP_ABOUT = 32774;
inline constexpr int ID_WEBSITE = 32775;
inline constexpr int ID_SUBMIT_BUG_REPORT = 32777;
inline constexpr int ID_ROOM_TOPICS = 32778;
inline constexpr int ID_ROOM_TEENS = 32779;
inline constexpr int ID_INSTRUCTIONS = 32781;
inline constexpr int ID_ROOM_20S = 32782;
inline constexpr int ID_ROOM_30S = 32783;
inline constexpr int ID_ROOM_40S = 32784;
inline constexpr int ID_ROOM_50_PLUS = 32785;
inline constexpr int ID_TRAY_RESTORE = 32789;
inline constexpr int ID_TRAY_OPTIONS = 32791;
inline constexpr int ID_SESSION_REPORT = 32792;
inline constexpr int ID_APP_EXIT = 57665;

}  // namespace karvelo
