#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/x11/x11_desktop.h"

namespace karvelo::e2e {

class PaneReader;

// The running assistant's main window as a user sees it on screen: its
// buttons are clicked with real (XTest) input, and what it shows is read back
// from screen pixels only.
class AssistantWindow {
 public:
  static constexpr const char* kTitle = "Karvelo 3.1 - Zarn version";
  static constexpr int kNoCard = -1;

  AssistantWindow(X11Desktop& desktop, WindowId window);
  ~AssistantWindow();
  AssistantWindow(const AssistantWindow&) = delete;
  AssistantWindow& operator=(const AssistantWindow&) = delete;

  WindowId window() const { return window_; }
  // The client area's top-left corner on the screen and its size.
  Point ClientOrigin() const;
  Size ClientSize() const;

  // A left click in the middle of one of the four buttons (control ids).
  void ClickButton(int controlId);
  Point ButtonCentre(int controlId) const;

  // Empty while the window does not show its skin.
  Bitmap CaptureClient();

  // The AutoPlay button shows its STOP pictures.
  bool AutoPlayOn();
  // Pane texts: the status line as one of its known texts, or "" when it is
  // empty or unreadable; the counters' numbers ("Games: %d" and so on).
  std::string StatusText();
  std::optional<int> PaneNumber(int pane);

  // The display panel's note shows `text` on the line `fromBottom` lines
  // above its last (0: the last): its rendering comes closer to the screen
  // than that of every text one digit edit away (a digit changed, added or
  // dropped); only the numbers of `text` are told apart so. False while the
  // window does not show its skin.
  bool NoteLineShows(int fromBottom, const std::string& text);

  // How far the display panel's card picture is from the card area of a
  // practice table frame (anchor at `anchor` in it), shrunk as the panel
  // shrinks it: the sum of channel differences over the picture's upper half
  // (the trainer's note may cover the lower). Nothing without the skin.
  std::optional<int64_t> CardPictureDistance(const Bitmap& tableFrame, Point anchor);

  // The card (0 to 4) under the tip of the hint mark in the display panel,
  // kNoCard when the panel shows a mark elsewhere, nothing when no mark shows.
  std::optional<int> HintMarkCard();

 private:
  // A reader for the client size of this shot; none for an empty shot.
  const PaneReader* Panes(const Bitmap& shot);

  X11Desktop& desktop_;
  WindowId window_;
  std::unique_ptr<PaneReader> panes_;
  Size panesFor_;
};

// The text of pane 2, 3 or 4 before its number.
std::string PanePrefix(int pane);

}  // namespace karvelo::e2e
