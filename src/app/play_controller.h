#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/action_list.h"
#include "app/play_state.h"
#include "app/statistics.h"
#include "platform/clock.h"

namespace karvelo {

class TimerHost;
class GameReader;
class DecisionEngine;
class ControllerView;
class SessionRecorder;
struct Settings;

// The program's main loop: the main dialog's timers 103 to 112, the auto-play
// switch and the player's commands. Single-threaded: every call comes on the
// user-interface thread. The window forwards each timer event to OnTimer and
// each button command to its handler.
class PlayController {
 public:
  PlayController(TimerHost& timers, Clock& clock, GameReader& game, DecisionEngine& engine,
                 ControllerView& view, Settings& settings);

  // Dialog initialisation: the statistics panes at start-up ("Games: 0", ...).
  void ShowInitialStatistics();
  // Dialog initialisation, last step: arms the watch (500 ms) and the
  // clock-enable timer (60 s).
  void Start();

  // Every timer of the main dialog; other identifiers are ignored.
  void OnTimer(int id);

  // Commands: AutoPlay (1003), Show Hint (1004), Play Hint (1005), Collapse (1006).
  void ToggleAutoPlay();
  void OnShowHint();
  void OnPlayHint();
  void OnCollapse();
  // The window's minimise command (before its default processing): with
  // MinimizeToTray set, the window hides to the tray 100 ms later (timer 103).
  void OnMinimizeCommand();

  // Every reading also goes to the trainer and session log; none by default.
  void SetSessionRecorder(SessionRecorder* recorder) { recorder_ = recorder; }
  // The desktop tells of each press and release of a pointer button
  // (OnPointerPress): the draw watch then looks only after one.
  void SetPressesHeard() { pressesHeard_ = true; }
  void OnPointerPress();

  const PlayState& state() const { return play_; }
  const Statistics& statistics() const { return stats_; }
  bool stepIdle() const { return stepIdle_; }
  bool clockEnabled() const { return clockEnabled_; }

 private:
  void OnWatchTimer();
  void MonitorStep();
  // While a hand dealt with auto-play off waits for its draw (the trainer will
  // judge it), the draw watch (timer 111) takes a quick look every 25 ms and
  // reads the game at once when the deal/draw button changed; otherwise it
  // is stopped. Where presses are heard it looks only for a second after each.
  void FollowDraw(const std::string& signature);
  void OnDrawWatchTimer();
  void StopDrawWatch();
  bool PressedLately() const;
  // The statistics and the session recorder see each signature just read.
  void CountReading(const std::string& signature);
  void ShowSearchingStatus();
  void OnAutoPlayStepTimer();
  void AutoPlayStep();
  void ApplyHoldToStop();
  void OnTrayHideTimer();
  void OnPlayTimeTimer();
  void OnClockTimer();
  void OnClockEnableTimer();
  void OnForegroundTimer();
  void OnHintWaitTimer();
  void OnStepWaitTimer();
  void ArmPlayTimeLimit();
  void SwitchAutoPlayOff();
  void ArmNextStep();
  void SwitchOn();
  void SwitchOff();

  TimerHost& timers_;
  Clock& clock_;
  GameReader& game_;
  DecisionEngine& engine_;
  ControllerView& view_;
  Settings& settings_;

  PlayState play_;
  Statistics stats_;
  SessionRecorder* recorder_ = nullptr;
  bool awaitingDraw_ = false;
  bool pressesHeard_ = false;
  std::optional<uint32_t> lastPressTick_;
  bool stepIdle_ = true;
  bool clockEnabled_ = false;
  LocalDateTime autoPlayStart_{};
};

}  // namespace karvelo
