#pragma once
#include <cstdint>
#include <functional>

#include "engine/action_list.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/one_shot_timer.h"
#include "platform/random.h"
#include "screen/rect.h"

namespace karvelo {

// What the click loop reads from the game reader, the controller, the engine
// and the settings. Each is read again before every action, because timer
// handlers run nested inside the wait between two actions.
struct ClickLoopInputs {
  std::function<bool()> isReady;           // window and game area known
  std::function<bool()> isGameForeground;  // ready and the game window is in front
  std::function<WindowId()> gameWindow;
  std::function<bool()> autoPlayOn;
  std::function<Point()> clickPoint;  // window coordinates, read as one value
  std::function<int32_t()> playSpeed;  // 1 (fast) to 10 (slow)
};

// The primary mouse button is held down now: the left one, or the right one
// when the buttons are swapped.
bool IsPrimaryButtonDown(Desktop& desktop);

// Euclidean distance between two points, in single precision.
float Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Plays decisions in the host game with synthesized clicks, each at a slightly
// random point near its target, held for a slightly random time, with the
// cursor put back where the player left it (unless the player moved it during
// the click). User-interface thread only.
class InputAutomation {
 public:
  // `pump` dispatches the user interface's waiting events (PumpMessages);
  // it may be empty. With `tailTimer` a click returns right after its press:
  // the release and the cursor's return are sent from that timer, so the
  // caller's timer handler does not sit out the click's ~30 ms (the step
  // timer counts from the handler's end). Without it they are waited for.
  InputAutomation(Desktop& desktop, Clock& clock, Random& random, std::function<void()> pump = {},
                  OneShotTimer* tailTimer = nullptr);
  // A click still held is released and the cursor put back.
  ~InputAutomation();
  InputAutomation(const InputAutomation&) = delete;
  InputAutomation& operator=(const InputAutomation&) = delete;

  // Clicks every ACTION_CLICK of the list at the click point; stops early when
  // auto-play goes off or the game leaves the foreground. A STOP always wins:
  // right before each press the waiting events are dispatched, and the press
  // is withheld when auto-play went off meanwhile or the player holds the
  // primary button (pressing STOP, say). Always true.
  bool PlayActions(const ActionList& actions, const ClickLoopInputs& in);
  // One click at a random point of `area` (window coordinates; the right and
  // bottom edges are never hit). False, and nothing sent, when the window no
  // longer exists; false too, with the cursor put back and no button event
  // sent, when `mayPress` (asked once the cursor is on the point) says no.
  bool ClickAt(WindowId window, const Rect& area, bool restoreCursor, uint32_t pauseBeforeMs,
               uint32_t pauseAfterMs, const std::function<bool()>& mayPress = {});
  void MoveMouseTo(int32_t screenX, int32_t screenY);
  Point WindowToScreen(WindowId window, Point p);
  // 0 <= x <= width and 0 <= y <= height of the window rectangle.
  bool IsPointInWindow(WindowId window, int32_t x, int32_t y);
  void PumpMessages();
  // Returns after `ms` milliseconds of the tick counter, pumping meanwhile.
  void WaitPumping(uint32_t ms);
  // Our own click holds the primary button down now (its release is pending).
  bool HoldsButton() const { return tail_ == Tail::Release; }
  // Sends at once what is left of the last click: release, cursor back.
  void FinishClick();

  // A click point becomes this square around it before the random draw.
  static constexpr int32_t kClickSpread = 3;
  // Pause between two actions of one list, per PlaySpeed step.
  static constexpr uint32_t kActionPauseMs = 301;
  // The cursor goes back this long after the release.
  static constexpr uint32_t kRestoreDelayMs = 20;

 private:
  // What a click still has to send.
  enum class Tail { None, Release, Restore };
  // The press has lasted: releases, then puts the cursor back after its delay.
  void ReleaseClick();
  // Sends the next part of the tail (the release, or the cursor's return).
  void SendTailStep();

  Desktop& desktop_;
  Clock& clock_;
  Random& random_;
  std::function<void()> pump_;
  OneShotTimer* tailTimer_;
  Tail tail_ = Tail::None;
  MouseButton pressed_ = MouseButton::Left;
  bool restoreCursor_ = false;
  Point savedCursor_{};
  Point clickedAt_{};  // screen point of the press
  uint32_t restoreDelayMs_ = 0;
};

}  // namespace karvelo
