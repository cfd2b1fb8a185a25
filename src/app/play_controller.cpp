#include "app/play_controller.h"

#include "app/control_ids.h"
#include "app/controller_periods.h"
#include "app/controller_view.h"
#include "app/decision_engine.h"
#include "app/game_reader.h"
#include "app/play_clock.h"
#include "app/session_recorder.h"
#include "engine/signature.h"
#include "platform/timer_host.h"
#include "screen/input_automation.h"
#include "settings/settings.h"

namespace karvelo {
namespace {

constexpr int kNeverStop = 6;

// Play-time limits by PlayTime index 0 to 5.
constexpr uint32_t kPlayTimeLimitMs[] = {3600000, 7200000, 14400000, 28800000, 57600000, 86400000};

}  // namespace

PlayController::PlayController(TimerHost& timers, Clock& clock, GameReader& game, DecisionEngine& engine,
                               ControllerView& view, Settings& settings)
    : timers_(timers),
      clock_(clock),
      game_(game),
      engine_(engine),
      view_(view),
      settings_(settings),
      stats_(game, view),
      autoPlayStart_{1899, 12, 30, 0, 0, 0} {}

void PlayController::ShowInitialStatistics() { stats_.ShowTotals(); }

void PlayController::Start() {
  clockEnabled_ = false;
  stepIdle_ = true;
  timers_.SetTimer(TIMER_WATCH, kWatchMs);
  timers_.SetTimer(TIMER_CLOCK_ENABLE, kClockEnableMs);
}

void PlayController::OnTimer(int id) {
  switch (id) {
    case TIMER_TRAY_HIDE: OnTrayHideTimer(); break;
    case TIMER_WATCH: OnWatchTimer(); break;
    case TIMER_AUTOPLAY_STEP: OnAutoPlayStepTimer(); break;
    case TIMER_PLAY_TIME: OnPlayTimeTimer(); break;
    case TIMER_CLOCK: OnClockTimer(); break;
    case TIMER_CLOCK_ENABLE: OnClockEnableTimer(); break;
    case TIMER_FOREGROUND: OnForegroundTimer(); break;
    case TIMER_HINT_WAIT: OnHintWaitTimer(); break;
    case TIMER_STEP_WAIT: OnStepWaitTimer(); break;
    case TIMER_DRAW_WATCH: OnDrawWatchTimer(); break;
    default: break;
  }
}

void PlayController::ToggleAutoPlay() {
  // Auto-play starts only while the game area can be located right now.
  if (!play_.autoPlayOn && !game_.LocateGameArea()) return;
  play_.autoPlayOn = !play_.autoPlayOn;
  if (play_.autoPlayOn) {
    SwitchOn();
  } else {
    SwitchOff();
  }
  // A play-time limit needs play-again until it expires (timer 106 clears it).
  if (settings_.PlayTime < kNeverStop && !settings_.AlwaysPlayAgain) settings_.AlwaysPlayAgain = true;
  if (play_.autoPlayOn) {
    if (!game_.IsGameForeground()) game_.BringGameToFront();
    timers_.SetTimer(TIMER_FOREGROUND, kForegroundMs);
  } else {
    timers_.KillTimer(TIMER_FOREGROUND);
  }
  view_.OnAutoPlayChanged(play_.autoPlayOn);
}

void PlayController::SwitchOn() {
  if (!play_.playHintMode) {
    // Out of the way of the game's cards.
    const Point cursor = game_.CursorPos();
    game_.SetCursorPos({cursor.x, cursor.y - kCursorLiftPixels});
  }
  StopDrawWatch();  // auto-play reads the game at every step
  timers_.SetTimer(TIMER_AUTOPLAY_STEP, kFirstStepMs);
  ArmPlayTimeLimit();
  autoPlayStart_ = clock_.Now();
  timers_.SetTimer(TIMER_CLOCK, kClockMs);
}

void PlayController::SwitchOff() {
  play_.playHintMode = false;
  timers_.KillTimer(TIMER_AUTOPLAY_STEP);
  timers_.KillTimer(TIMER_PLAY_TIME);
  timers_.KillTimer(TIMER_CLOCK);
}

void PlayController::SwitchAutoPlayOff() {
  if (play_.autoPlayOn) ToggleAutoPlay();
}

void PlayController::ArmPlayTimeLimit() {
  const int index = settings_.PlayTime;
  if (index >= 0 && index < kNeverStop) {
    timers_.SetTimer(TIMER_PLAY_TIME, kPlayTimeLimitMs[index]);
  } else if (index == kNeverStop) {
    timers_.KillTimer(TIMER_PLAY_TIME);
  }
}

void PlayController::ArmNextStep() {
  timers_.SetTimer(TIMER_AUTOPLAY_STEP, static_cast<uint32_t>(settings_.PlaySpeed) * kStepUnitMs);
}

void PlayController::OnMinimizeCommand() {
  if (settings_.MinimizeToTray) timers_.SetTimer(TIMER_TRAY_HIDE, kTrayHideMs);
}

void PlayController::OnTrayHideTimer() {
  timers_.KillTimer(TIMER_TRAY_HIDE);
  view_.HideToTray();
}

void PlayController::OnWatchTimer() {
  timers_.KillTimer(TIMER_WATCH);
  // Nothing is read while the report dialog is open; the draw watch waits for
  // the watch to find the hand again.
  if (view_.IsReportDialogOpen()) {
    StopDrawWatch();
  } else {
    if (game_.IsReady() || game_.LocateGameArea()) {
      MonitorStep();
    } else if (!game_.HasWindow()) {
      // Say why nothing can be found rather than failing silently.
      const std::string unavailable = game_.ScreenUnavailableReason();
      const std::string unseen = game_.UnseenWindowsHint();
      view_.SetStatusText(0, !unavailable.empty() ? unavailable
                             : unseen.empty()     ? "Game Not Found"
                                                  : "Game Not Found: " + unseen);
      play_.tokenBaselineReset = true;
    } else {
      ShowSearchingStatus();
    }
  }
  timers_.SetTimer(TIMER_WATCH, kWatchMs);
}

void PlayController::MonitorStep() {
  if (!play_.autoPlayOn) {
    const std::string signature = game_.ReadSignature();
    CountReading(signature);
    view_.SetSignature(signature);
    if (settings_.AlwaysHint) view_.ShowActions(engine_.Decide(signature));
    FollowDraw(signature);
    // The game may have been lost by this very reading: it is not watched then.
    if (!game_.IsReady()) {
      ShowSearchingStatus();
      return;
    }
  }
  view_.SetStatusText(0, engine_.IsBusy()     ? "Thinking..."
                         : play_.autoPlayOn ? "Playing..."
                                            : "Monitoring game...");
}

void PlayController::FollowDraw(const std::string& signature) {
  const bool waiting = recorder_ && recorder_->AwaitsDrawByHand() && SignatureShows(signature, SIG_DRAW) &&
                       game_.IsReady();
  awaitingDraw_ = waiting;
  if (waiting && (!pressesHeard_ || PressedLately())) {
    timers_.SetTimer(TIMER_DRAW_WATCH, kDrawWatchMs);
  } else {
    timers_.KillTimer(TIMER_DRAW_WATCH);
  }
}

void PlayController::OnDrawWatchTimer() {
  // The quick look runs 40 times a second: while the caption looks the same it
  // only compares it, and the timer keeps running (until a second after the
  // last press, where presses are heard). The report dialog is looked for
  // before a reading; while it is open the 2 Hz watch stops this one.
  if (!play_.autoPlayOn && game_.DealDrawButtonUnchanged()) {
    if (pressesHeard_ && !PressedLately()) timers_.KillTimer(TIMER_DRAW_WATCH);  // the next press starts it
    return;
  }
  StopDrawWatch();
  if (play_.autoPlayOn || view_.IsReportDialogOpen()) return;
  MonitorStep();  // reads the game at once and follows the draw again if the hand is still in play
}

void PlayController::StopDrawWatch() {
  awaitingDraw_ = false;
  timers_.KillTimer(TIMER_DRAW_WATCH);
}

void PlayController::OnPointerPress() {
  lastPressTick_ = clock_.TickCount();
  // The first look 25 ms after the press: the page answers a click within
  // some tens of milliseconds.
  if (awaitingDraw_) timers_.SetTimer(TIMER_DRAW_WATCH, kDrawWatchMs);
}

bool PlayController::PressedLately() const {
  return lastPressTick_ && clock_.TickCount() - *lastPressTick_ < kDrawWatchAfterPressMs;
}

void PlayController::CountReading(const std::string& signature) {
  stats_.UpdateStatistics(signature, play_.tokenBaselineReset);
  if (recorder_) recorder_->OnReading(signature, play_.autoPlayOn);
}

void PlayController::ShowSearchingStatus() {
  view_.SetStatusText(0, game_.ZoomResetPending() ? "searching for game area" : "Searching for game area");
}

void PlayController::OnAutoPlayStepTimer() {
  timers_.KillTimer(TIMER_AUTOPLAY_STEP);
  if (stepIdle_) AutoPlayStep();
  if (!game_.HasWindow()) SwitchAutoPlayOff();
  ApplyHoldToStop();
  if (play_.autoPlayOn) ArmNextStep();
}

void PlayController::ApplyHoldToStop() {
  const uint32_t now = clock_.TickCount();
  if (!game_.IsPrimaryButtonDown() || !play_.autoPlayOn) {
    play_.holdTick = now;
    return;
  }
  const Point cursor = game_.CursorPos();
  if (Distance(play_.holdAnchor.x, play_.holdAnchor.y, cursor.x, cursor.y) > kHoldStillPixels) {
    play_.holdAnchor = cursor;
    play_.holdTick = now;
  }
  // Releasing the button over AutoPlay toggles auto-play by itself.
  if (now - play_.holdTick >= kHoldToStopMs && !view_.IsAutoPlayButtonAt(game_.CursorPos())) {
    SwitchAutoPlayOff();
  }
}

void PlayController::AutoPlayStep() {
  const std::string signature = game_.ReadSignature();
  CountReading(signature);
  view_.SetSignature(signature);
  // Without play-again, auto-play ends when the betting phase comes back.
  if (!settings_.AlwaysPlayAgain && SignatureShows(signature, SIG_BET_PHASE)) {
    SwitchAutoPlayOff();
    return;
  }
  stepIdle_ = false;
  const ActionList actions = engine_.Decide(signature);
  if (engine_.IsBusy()) {
    timers_.SetTimer(TIMER_STEP_WAIT, kWorkerPollMs);
    return;
  }
  game_.PlayActions(actions, play_);
  stepIdle_ = true;
  if (play_.playHintMode &&
      (!actions.empty() || clock_.TickCount() - play_.playHintTick >= kPlayHintGiveUpMs)) {
    SwitchAutoPlayOff();
  }
}

void PlayController::OnPlayTimeTimer() {
  timers_.KillTimer(TIMER_PLAY_TIME);
  settings_.AlwaysPlayAgain = false;
}

void PlayController::OnClockTimer() {
  if (clockEnabled_) view_.SetStatusText(1, FormatPlayClock(autoPlayStart_, clock_.Now()));
}

void PlayController::OnClockEnableTimer() {
  timers_.KillTimer(TIMER_CLOCK_ENABLE);
  clockEnabled_ = true;
}

void PlayController::OnForegroundTimer() {
  timers_.KillTimer(TIMER_FOREGROUND);
  if (game_.IsGameForeground() || game_.IsPrimaryButtonDown()) {
    timers_.SetTimer(TIMER_FOREGROUND, kForegroundMs);
  } else if (play_.foregroundGrace) {
    game_.BringGameToFront();
    play_.foregroundGrace = false;
    timers_.SetTimer(TIMER_FOREGROUND, kForegroundMs);
  } else {
    play_.foregroundGrace = true;
    timers_.SetTimer(TIMER_FOREGROUND, kForegroundGraceMs);
  }
}

void PlayController::OnHintWaitTimer() {
  if (engine_.IsBusy()) return;
  timers_.KillTimer(TIMER_HINT_WAIT);
  const ActionList click{ACTION_CLICK};
  const std::string signature = game_.ReadSignature();
  if (engine_.HasClickPoint()) {
    view_.SetSignature(signature);
    view_.ShowActions(click);
  }
}

void PlayController::OnStepWaitTimer() {
  if (engine_.IsBusy()) return;
  timers_.KillTimer(TIMER_STEP_WAIT);
  const ActionList click{ACTION_CLICK};
  game_.ReadSignature();  // refreshes the reader's view of the game before the click
  if (engine_.HasClickPoint()) {
    if (play_.autoPlayOn) game_.PlayActions(click, play_);
    if (play_.playHintMode) SwitchAutoPlayOff();
  }
  stepIdle_ = true;
  if (play_.autoPlayOn) ArmNextStep();
}

}  // namespace karvelo
