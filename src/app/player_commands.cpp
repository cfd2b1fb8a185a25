#include <array>

#include "app/control_ids.h"
#include "app/controller_periods.h"
#include "app/controller_view.h"
#include "app/decision_engine.h"
#include "app/game_reader.h"
#include "app/play_controller.h"
#include "platform/clock.h"
#include "platform/timer_host.h"

namespace karvelo {
namespace {

// Height of the display panel area that collapsing folds away, in pixels
// whatever the screen's pixel density.
constexpr int32_t kFoldPixels = 232;
constexpr std::array<int, 4> kButtons = {ID_AUTOPLAY, ID_SHOW_HINT, ID_PLAY_HINT, ID_COLLAPSE};

WindowRect Shifted(WindowRect r, int32_t dy) {
  r.top += dy;
  r.bottom += dy;
  return r;
}

}  // namespace

void PlayController::OnShowHint() {
  if (!game_.IsReady() || play_.autoPlayOn || !stepIdle_) return;
  const std::string signature = game_.ReadSignature();
  view_.SetSignature(signature);
  CountReading(signature);
  const ActionList actions = engine_.Decide(signature);
  if (engine_.IsBusy()) {
    timers_.SetTimer(TIMER_HINT_WAIT, kWorkerPollMs);
  } else {
    view_.ShowActions(actions);
  }
}

void PlayController::OnPlayHint() {
  if (!game_.IsReady() || play_.autoPlayOn || !stepIdle_) return;
  play_.playHintTick = clock_.TickCount();
  play_.playHintMode = true;
  ToggleAutoPlay();
  if (!play_.autoPlayOn) play_.playHintMode = false;
}

void PlayController::OnCollapse() {
  const WindowRect window = view_.WindowRectangle();
  std::array<WindowRect, kButtons.size()> buttons;
  for (size_t i = 0; i < kButtons.size(); ++i) buttons[i] = view_.ControlRect(kButtons[i]);
  view_.SetCollapseOffset(kFoldPixels);

  const bool expanding = !view_.IsExpanded();
  const int32_t shift = expanding ? kFoldPixels : -kFoldPixels;
  view_.ShowControl(ID_DISPLAY, expanding);
  for (size_t i = 0; i < kButtons.size(); ++i) view_.MoveControl(kButtons[i], Shifted(buttons[i], shift));
  view_.ResizeWindow({window.width(), window.height() + shift});
  view_.EnableControl(ID_SHOW_HINT, expanding && !play_.autoPlayOn);
  view_.SetControlText(ID_COLLAPSE, expanding ? "Collapse" : "Expand");
  view_.OnExpandedChanged(expanding);
}

}  // namespace karvelo
