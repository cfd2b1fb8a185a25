#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "screen/window_class_rules.h"

namespace karvelo {

// Whether a top-level window may show the game, or the first rule it fails,
// in the order the rules are tested.
enum class CandidateCheck {
  Candidate,
  Hidden,
  Minimized,
  Untitled,
  SkippedClass,   // its class name contains a text of the skip list
  SkippedTitle,   // its title names the store
  SpecialWindow,  // a dock, desktop, menu... rather than an application window
  NoRectangle,
  TooSmall,       // 451 x 401 is the smallest candidate
};

// Chooses the window that shows the host game: the frontmost large, visible,
// titled top-level window that is not a known non-browser window, locked once
// the game area was confirmed in it; and resets the page zoom of a newly
// chosen browser, or of one whose game can no longer be read, with Ctrl+0.
// User-interface thread only.
class WindowDiscovery {
 public:
  // `browsers`: the browser rules of the desktop in use (X11BrowserRules() on
  // Linux); they must outlive this object.
  WindowDiscovery(Desktop& desktop, Clock& clock,
                  std::span<const BrowserRule> browsers = X11BrowserRules());

  // mainWindowHandle: the program's own main window, never chosen.
  void SetMainWindow(WindowId w) { mainWindowHandle_ = w; }

  // Top-level windows that may show the game, front to back.
  std::vector<WindowId> CollectCandidateWindows();
  CandidateCheck CheckCandidate(WindowId w);
  // The first descendant of `parent` whose title contains `text` (ignoring
  // case), or 0.
  WindowId FindChildWindowByTitle(WindowId parent, std::string_view text);
  // The window to read this cycle, or 0. (anchorX, anchorY): the game-area
  // anchor of the last successful location in window coordinates, both 0
  // when there is none.
  WindowId FindGameWindow(int32_t anchorX, int32_t anchorY);
  // Run once per location with the chosen window; `changed`: it differs from
  // the window chosen at the previous location. The keys go to the focused
  // window: a browser that is not in front when its reset is due is brought to
  // the front first, gets the keys at the next location once it is there, and
  // the window that had the focus gets it back at the location after the keys
  // (synthesized keys are queued: a focus change made at once can overtake
  // them), unless the focus has moved on meanwhile.
  void ResetBrowserZoom(WindowId window, bool changed);
  // The chosen window shows the game where it cannot be read (at another page
  // zoom, or lost from its place): asks for one zoom reset, due
  // kZoomResetDelayMs later. No more are asked for until the game reads again.
  void RequestZoomReset();
  // The game was read in the chosen window: a request of RequestZoomReset
  // that is still waiting is dropped.
  void NoteGameRead();
  // The window is a browser by the rules given at construction.
  bool IsBrowser(WindowId w);

  // Ctrl+0 was sent less than kZoomSettleMs ago: the page is being laid out
  // again, and a capture may show parts of it at either zoom.
  bool PageSettling() const;

  WindowId lockedWindow() const { return lockedWindow_; }
  // A newly chosen window still waits for its zoom reset.
  bool zoomResetPending() const { return zoomResetPending_; }

  // The zoom reset waits this long after a window was chosen.
  static constexpr uint32_t kZoomResetDelayMs = 3000;
  static constexpr uint32_t kZoomSettleMs = 1000;

 private:
  bool IsLockedWindowUsable();

  Desktop& desktop_;
  Clock& clock_;
  std::span<const BrowserRule> browsers_;
  WindowId mainWindowHandle_ = 0;
  WindowId lockedWindow_ = 0;
  bool zoomResetPending_ = false;
  uint32_t zoomResetStartTick_ = 0;
  bool zoomResetForUnreadGame_ = false;  // asked for by RequestZoomReset
  bool zoomResetSpent_ = false;          // sent since the game last read
  bool focusRequested_ = false;
  WindowId focusToRestore_ = 0;
  WindowId focusedForKeys_ = 0;  // the browser activated for the keys sent, until the focus goes back
  bool keysSent_ = false;
  uint32_t keysSentTick_ = 0;
};

}  // namespace karvelo
