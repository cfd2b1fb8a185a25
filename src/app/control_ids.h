#pragma once

namespace karvelo {

// Fixed identifiers of the main dialog's controls and timers.
inline constexpr int ID_AUTOPLAY = 1003;
inline constexpr int ID_SHOW_HINT = 1004;
inline constexpr int ID_PLAY_HINT = 1005;
inline constexpr int ID_COLLAPSE = 1006;
inline constexpr int ID_DISPLAY = 1009;
inline constexpr int ID_TICKER_PLACEHOLDER = 1010;

inline constexpr int TIMER_TRAY_HIDE = 103;
inline constexpr int TIMER_WATCH = 104;
inline constexpr int TIMER_AUTOPLAY_STEP = 105;
inline constexpr int TIMER_PLAY_TIME = 106;
inline constexpr int TIMER_CLOCK = 107;
inline constexpr int TIMER_CLOCK_ENABLE = 108;
inline constexpr int TIMER_FOREGROUND = 109;
inline constexpr int TIMER_HINT_WAIT = 110;
inline constexpr int TIMER_DRAW_WATCH = 111;
inline constexpr int TIMER_STEP_WAIT = 112;

}  // namespace karvelo
