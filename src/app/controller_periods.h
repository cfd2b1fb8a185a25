#pragma once
#include <cstdint>

namespace karvelo {

// Periods and limits of the play controller, in milliseconds and pixels.
inline constexpr uint32_t kWatchMs = 500;
// The quick look for the draw of a hand held by hand: the trainer's verdict
// should follow the draw within 50 ms.
inline constexpr uint32_t kDrawWatchMs = 25;
// Where the desktop tells of pointer presses, the quick look runs only this
// long after the last press or release: a draw is a click.
inline constexpr uint32_t kDrawWatchAfterPressMs = 1000;
inline constexpr uint32_t kFirstStepMs = 500;
inline constexpr uint32_t kStepUnitMs = 301;  // times PlaySpeed
inline constexpr uint32_t kClockMs = 1000;
inline constexpr uint32_t kClockEnableMs = 60000;
inline constexpr uint32_t kForegroundMs = 500;
inline constexpr uint32_t kForegroundGraceMs = 3000;
inline constexpr uint32_t kWorkerPollMs = 20;
inline constexpr uint32_t kTrayHideMs = 100;
inline constexpr uint32_t kHoldToStopMs = 3000;
inline constexpr uint32_t kPlayHintGiveUpMs = 3000;
inline constexpr double kHoldStillPixels = 15.0;
inline constexpr int32_t kCursorLiftPixels = 25;

}  // namespace karvelo
