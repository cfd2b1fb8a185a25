#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "screen/window_class_rules.h"

namespace karvelo {

// Chooses the window that shows the host game: the frontmost large, visible,
// titled top-level window that is not a known non-browser window, locked once
// the game area was confirmed in it; and resets a newly chosen browser's page
// zoom with Ctrl+0. User-interface thread only.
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
  // The first descendant of `parent` whose title contains `text` (ignoring
  // case), or 0.
  WindowId FindChildWindowByTitle(WindowId parent, std::string_view text);
  // The window to read this cycle, or 0. (anchorX, anchorY): the game-area
  // anchor of the last successful location in window coordinates, both 0
  // when there is none.
  WindowId FindGameWindow(int32_t anchorX, int32_t anchorY);
  // Run once per location with the chosen window; `changed`: it differs from
  // the window chosen at the previous location.
  void ResetBrowserZoom(WindowId window, bool changed);
  // The window is a browser by the rules given at construction.
  bool IsBrowser(WindowId w);

  WindowId lockedWindow() const { return lockedWindow_; }
  // A newly chosen window still waits for its zoom reset.
  bool zoomResetPending() const { return zoomResetPending_; }

  // The zoom reset waits this long after a window was chosen.
  static constexpr uint32_t kZoomResetDelayMs = 3000;

 private:
  bool IsCandidate(WindowId w);
  bool IsLockedWindowUsable();

  Desktop& desktop_;
  Clock& clock_;
  std::span<const BrowserRule> browsers_;
  WindowId mainWindowHandle_ = 0;
  WindowId lockedWindow_ = 0;
  bool zoomResetPending_ = false;
  uint32_t zoomResetStartTick_ = 0;
};

}  // namespace karvelo
