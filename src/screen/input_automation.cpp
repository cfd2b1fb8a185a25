#include "screen/input_automation.h"

#include <cmath>

namespace karvelo {

namespace {

// The button stays down 8 ms plus 0 to 7 ms.
constexpr uint32_t kPressBaseMs = 8;
constexpr int kPressJitterSteps = 8;

}  // namespace

bool IsPrimaryButtonDown(Desktop& desktop) {
  return desktop.IsButtonDown(desktop.ButtonsSwapped() ? MouseButton::Right : MouseButton::Left);
}

float Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t dx = int64_t{x2} - x1;
  const int64_t dy = int64_t{y2} - y1;
  return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

InputAutomation::InputAutomation(Desktop& desktop, Clock& clock, Random& random, std::function<void()> pump,
                                 OneShotTimer* tailTimer)
    : desktop_(desktop), clock_(clock), random_(random), pump_(std::move(pump)), tailTimer_(tailTimer) {}

InputAutomation::~InputAutomation() { FinishClick(); }

bool InputAutomation::PlayActions(const ActionList& actions, const ClickLoopInputs& in) {
  FinishClick();  // our own press is not the player's
  if (!in.isReady() || IsPrimaryButtonDown(desktop_)) return true;
  for (size_t i = 0; i < actions.size(); ++i) {
    if (!in.autoPlayOn() || !in.isGameForeground()) return true;
    if (actions[i] == ACTION_CLICK) {
      const Point p = in.clickPoint();
      const WindowId window = in.gameWindow();
      const Rect area{p.x - kClickSpread, p.y - kClickSpread, p.x + kClickSpread, p.y + kClickSpread};
      if (IsPointInWindow(window, area.left, area.top) && IsPointInWindow(window, area.right, area.bottom)) {
        ClickAt(window, area, true, 0, kRestoreDelayMs, [&] {
          PumpMessages();
          return in.autoPlayOn() && !IsPrimaryButtonDown(desktop_);
        });
      }
    }
    if (i + 1 < actions.size()) WaitPumping(static_cast<uint32_t>(in.playSpeed()) * kActionPauseMs);
  }
  return true;
}

bool InputAutomation::ClickAt(WindowId window, const Rect& area, bool restoreCursor, uint32_t pauseBeforeMs,
                              uint32_t pauseAfterMs, const std::function<bool()>& mayPress) {
  FinishClick();
  const int32_t x = area.left + random_.Next() % (area.right - area.left);
  const int32_t y = area.top + random_.Next() % (area.bottom - area.top);
  if (!desktop_.Exists(window)) return false;
  const Point saved = restoreCursor ? desktop_.CursorPos() : Point{};
  const Point target = WindowToScreen(window, {x, y});
  MoveMouseTo(target.x, target.y);
  clock_.Sleep(pauseBeforeMs);
  if (mayPress && !mayPress()) {
    if (restoreCursor) MoveMouseTo(saved.x, saved.y);
    return false;
  }
  pressed_ = desktop_.ButtonsSwapped() ? MouseButton::Right : MouseButton::Left;
  desktop_.Button(pressed_, true);
  tail_ = Tail::Release;
  restoreCursor_ = restoreCursor;
  savedCursor_ = saved;
  clickedAt_ = target;
  restoreDelayMs_ = pauseAfterMs;
  const uint32_t holdMs = kPressBaseMs + static_cast<uint32_t>(random_.Next() % kPressJitterSteps);
  if (!tailTimer_ || !tailTimer_->Start(holdMs, [this] { ReleaseClick(); })) {
    clock_.Sleep(holdMs);
    ReleaseClick();
  }
  return true;
}

void InputAutomation::ReleaseClick() {
  SendTailStep();
  if (tail_ == Tail::None) return;
  if (tailTimer_ && tailTimer_->Start(restoreDelayMs_, [this] { SendTailStep(); })) return;
  clock_.Sleep(restoreDelayMs_);
  SendTailStep();
}

void InputAutomation::SendTailStep() {
  if (tail_ == Tail::Release) {
    desktop_.Button(pressed_, false);
    tail_ = restoreCursor_ ? Tail::Restore : Tail::None;
  } else if (tail_ == Tail::Restore) {
    // A cursor the player has moved meanwhile stays where the player put it.
    if (desktop_.CursorPos() == clickedAt_) MoveMouseTo(savedCursor_.x, savedCursor_.y);
    tail_ = Tail::None;
  }
}

void InputAutomation::FinishClick() {
  if (tail_ == Tail::None) return;
  if (tailTimer_) tailTimer_->Stop();
  while (tail_ != Tail::None) SendTailStep();
}

void InputAutomation::MoveMouseTo(int32_t screenX, int32_t screenY) { desktop_.MoveMouse({screenX, screenY}); }

Point InputAutomation::WindowToScreen(WindowId window, Point p) {
  WindowRect rect;
  desktop_.GetWindowRect(window, rect);
  return {rect.left + p.x, rect.top + p.y};
}

bool InputAutomation::IsPointInWindow(WindowId window, int32_t x, int32_t y) {
  WindowRect rect;
  if (!desktop_.GetWindowRect(window, rect)) return false;
  return x >= 0 && x <= rect.width() && y >= 0 && y <= rect.height();
}

void InputAutomation::PumpMessages() {
  if (pump_) pump_();
}

void InputAutomation::WaitPumping(uint32_t ms) {
  const uint32_t start = clock_.TickCount();
  while (clock_.TickCount() - start < ms) {
    PumpMessages();
    clock_.Sleep(1);
  }
}

}  // namespace karvelo
