#include "screen/window_discovery.h"

#include <algorithm>
#include <string>

namespace karvelo {

namespace {

// Lengths of the text buffers the names are read into: longer names are cut.
constexpr size_t kTitleChars = 250 - 1;
constexpr size_t kClassChars = 100 - 1;
constexpr size_t kChildTitleChars = 16768 - 1;

// A candidate must be larger than this (451 x 401 is the smallest kept).
constexpr int32_t kMinWidthExclusive = 450;
constexpr int32_t kMinHeightExclusive = 400;

std::string Cut(std::string text, size_t chars) {
  if (text.size() > chars) text.resize(chars);
  return text;
}

}  // namespace

WindowDiscovery::WindowDiscovery(Desktop& desktop, Clock& clock, std::span<const BrowserRule> browsers)
    : desktop_(desktop), clock_(clock), browsers_(browsers) {}

CandidateCheck WindowDiscovery::CheckCandidate(WindowId w) {
  if (!desktop_.IsVisible(w)) return CandidateCheck::Hidden;
  if (desktop_.IsMinimized(w)) return CandidateCheck::Minimized;
  const std::string title = Cut(desktop_.Title(w), kTitleChars);
  if (title.empty()) return CandidateCheck::Untitled;
  const std::string className = Cut(desktop_.ClassName(w), kClassChars);
  const auto skipped = SkippedClassTexts();
  if (std::any_of(skipped.begin(), skipped.end(),
                  [&](std::string_view text) { return ContainsText(className, text); })) {
    return CandidateCheck::SkippedClass;
  }
  if (ContainsText(title, kSkippedTitleText)) return CandidateCheck::SkippedTitle;
  if (desktop_.IsSpecialWindow(w)) return CandidateCheck::SpecialWindow;
  WindowRect rect;
  if (!desktop_.GetWindowRect(w, rect)) return CandidateCheck::NoRectangle;
  if (rect.width() <= kMinWidthExclusive || rect.height() <= kMinHeightExclusive) return CandidateCheck::TooSmall;
  return CandidateCheck::Candidate;
}

std::vector<WindowId> WindowDiscovery::CollectCandidateWindows() {
  std::vector<WindowId> candidates;
  for (WindowId w : desktop_.TopLevelWindows()) {
    if (CheckCandidate(w) == CandidateCheck::Candidate) candidates.push_back(w);
  }
  return candidates;
}

WindowId WindowDiscovery::FindChildWindowByTitle(WindowId parent, std::string_view text) {
  for (WindowId w : desktop_.Descendants(parent)) {
    const std::string title = Cut(desktop_.Title(w), kChildTitleChars);
    if (!title.empty() && ContainsTextIgnoringCase(title, text)) return w;
  }
  return 0;
}

bool WindowDiscovery::IsLockedWindowUsable() {
  return lockedWindow_ != 0 && desktop_.Exists(lockedWindow_) && desktop_.IsVisible(lockedWindow_) &&
         !desktop_.IsMinimized(lockedWindow_) && lockedWindow_ != desktop_.DesktopWindow();
}

WindowId WindowDiscovery::FindGameWindow(int32_t anchorX, int32_t anchorY) {
  if (IsLockedWindowUsable()) return lockedWindow_;

  WindowId candidate = 0;
  for (WindowId w : CollectCandidateWindows()) {
    if (w != mainWindowHandle_ && w != desktop_.DesktopWindow()) {
      candidate = w;
      break;
    }
  }
  const bool anchorSet = anchorX != 0 || anchorY != 0;
  if (candidate == 0 || !anchorSet) return candidate;

  // The game area was found in this window last cycle: lock it when the
  // anchor's spot is really this window's, not another window covering it.
  if (lockedWindow_ == 0) {
    WindowRect rect;
    desktop_.GetWindowRect(candidate, rect);
    const Point spot{rect.left + anchorX, rect.top + anchorY};
    if (desktop_.TopLevelAncestor(desktop_.WindowAt(spot)) == candidate) lockedWindow_ = candidate;
  }
  if (lockedWindow_ != candidate) {
    lockedWindow_ = 0;
    return 0;
  }
  return candidate;
}

bool WindowDiscovery::IsBrowser(WindowId w) {
  const std::string className = Cut(desktop_.ClassName(w), kClassChars);
  return std::any_of(browsers_.begin(), browsers_.end(), [&](const BrowserRule& rule) {
    if (!ContainsText(className, rule.classText)) return false;
    return rule.descendantTitle.empty() || FindChildWindowByTitle(w, rule.descendantTitle) != 0;
  });
}

void WindowDiscovery::ResetBrowserZoom(WindowId window, bool changed) {
  const uint32_t now = clock_.TickCount();
  if (focusedForKeys_ != 0) {
    if (desktop_.Foreground() == focusedForKeys_ && desktop_.Exists(focusToRestore_)) {
      desktop_.SetForeground(focusToRestore_);
    }
    focusedForKeys_ = 0;
  }
  if (changed) {
    zoomResetPending_ = true;
    zoomResetStartTick_ = now;
    zoomResetForUnreadGame_ = false;
    zoomResetSpent_ = false;
    focusRequested_ = false;
  }
  if (!zoomResetPending_ || now - zoomResetStartTick_ < kZoomResetDelayMs) return;
  if (desktop_.Foreground() != window) {
    if (focusRequested_) return;  // the window manager has not brought it forward yet
    if (!IsBrowser(window)) {
      zoomResetPending_ = false;
      return;
    }
    focusToRestore_ = desktop_.Foreground();
    focusRequested_ = desktop_.SetForeground(window);
    return;
  }
  zoomResetPending_ = false;
  zoomResetSpent_ = true;
  const bool restoreFocus = focusRequested_ && focusToRestore_ != 0 && focusToRestore_ != window;
  focusRequested_ = false;
  if (!IsBrowser(window)) return;
  desktop_.KeyEvent(Key::Control, true);
  desktop_.KeyEvent(Key::Digit0, true);
  desktop_.KeyEvent(Key::Digit0, false);
  desktop_.KeyEvent(Key::Control, false);
  keysSent_ = true;
  keysSentTick_ = now;
  if (restoreFocus) focusedForKeys_ = window;
}

bool WindowDiscovery::PageSettling() const {
  return keysSent_ && clock_.TickCount() - keysSentTick_ < kZoomSettleMs;
}

void WindowDiscovery::RequestZoomReset() {
  if (zoomResetPending_ || zoomResetSpent_) return;
  zoomResetPending_ = true;
  zoomResetStartTick_ = clock_.TickCount();
  zoomResetForUnreadGame_ = true;
  focusRequested_ = false;
}

void WindowDiscovery::NoteGameRead() {
  zoomResetSpent_ = false;
  if (zoomResetPending_ && zoomResetForUnreadGame_) {
    zoomResetPending_ = false;
    focusRequested_ = false;
  }
}

}  // namespace karvelo
