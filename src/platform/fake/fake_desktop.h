#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop.h"

namespace karvelo {

// One window of the in-memory desktop. Rectangles are in screen coordinates,
// frame included, for top-level and child windows alike.
struct FakeWindow {
  std::string className;
  std::string title;
  WindowRect rect;
  bool visible = true;
  bool minimized = false;
  bool special = false;  // dock, desktop, menu... (Desktop::IsSpecialWindow)
  // The window's pixels from its top-left corner (rect.left, rect.top). Parts
  // of the window that `content` does not cover show `fill`.
  Bitmap content;
  uint32_t fill = 0x00C0C0C0;
};

// One synthesized input event as the program sent it.
struct InputEvent {
  enum class Type { Move, ButtonDown, ButtonUp, KeyDown, KeyUp };
  Type type = Type::Move;
  Point cursor;                            // cursor position once the event happened
  MouseButton button = MouseButton::Left;  // ButtonDown, ButtonUp
  Key key = Key::Control;                  // KeyDown, KeyUp
  uint32_t tick = 0;                       // clock tick when sent (0 without a clock)
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Deterministic in-memory desktop for tests: windows with z-order, pixels,
// visibility and foreground; records every synthesized input event and hands
// each one to an optional hook, so a test-side game can react to clicks.
// Benchmarks derive from it to time its screen copies apart from the code
// that reads them.
//
// Synthesized input acts like a user's input: a button or key event changes
// the held state that IsButtonDown/IsControlDown report, and a move changes
// the cursor. Window ids are never reused.
class FakeDesktop : public Desktop {
 public:
  static constexpr WindowId kDesktopWindow = 1;

  explicit FakeDesktop(Size screen = {1280, 1024});

  // --- Arranging the desktop (test side) ---
  // A new top-level window, placed in front of all others.
  WindowId AddWindow(FakeWindow window);
  // A new child of `parent`, in front of its siblings; 0 when parent is unknown.
  WindowId AddChild(WindowId parent, FakeWindow window);
  // Direct access to a window's properties; the window must exist.
  FakeWindow& Window(WindowId w);
  // Destroys a window and its descendants.
  void Close(WindowId w);
  // Moves a top-level window to the front or the back of the z-order.
  void Raise(WindowId w);
  void Lower(WindowId w);
  // Colour of the desktop where no window covers it.
  void SetBackground(uint32_t rgb) { background_ = rgb; }
  void SetAvailable(bool available) { available_ = available; }
  void SetScreenSize(Size size) { screen_ = size; }
  void SetDpi(int dpi) { dpi_ = dpi; }

  // --- What the user does with mouse and keyboard (test side) ---
  void SetButtonDown(MouseButton b, bool down) { buttonDown_[Index(b)] = down; }
  void SetButtonsSwapped(bool swapped) { swapped_ = swapped; }
  void SetControlDown(bool down) { controlDown_ = down; }
  void PlaceCursor(Point p) { cursor_ = p; }

  // --- What the program sent ---
  const std::vector<InputEvent>& Events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // Cursor positions of every ButtonDown of the given physical button.
  std::vector<Point> PressPositions(MouseButton b) const;
  // Called after each synthesized event is recorded and applied.
  void SetInputHook(std::function<void(const InputEvent&)> hook) { hook_ = std::move(hook); }
  // Stamps events with this clock's tick (nullptr: no stamps).
  void SetClock(Clock* clock) { clock_ = clock; }
  // Number of SetForeground calls made by the program.
  int ForegroundRequests() const { return foregroundRequests_; }

  // --- Desktop ---
  bool Available() const override { return available_; }
  WindowId DesktopWindow() override { return kDesktopWindow; }
  std::vector<WindowId> TopLevelWindows() override;
  bool Exists(WindowId w) override;
  std::string ClassName(WindowId w) override;
  std::string Title(WindowId w) override;
  bool GetWindowRect(WindowId w, WindowRect& out) override;
  bool IsVisible(WindowId w) override;
  bool IsMinimized(WindowId w) override;
  bool IsSpecialWindow(WindowId w) override;
  std::vector<WindowId> Descendants(WindowId w) override;
  WindowId WindowAt(Point screen) override;
  WindowId TopLevelAncestor(WindowId w) override;
  WindowId Foreground() override { return foreground_; }
  bool SetForeground(WindowId w) override;
  bool CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) override;
  // The screen rectangle the last CaptureScreen read (right and bottom exclusive).
  const WindowRect& lastCapture() const { return lastCapture_; }
  void MoveMouse(Point screen) override;
  void Button(MouseButton b, bool down) override;
  void KeyEvent(Key k, bool down) override;
  Point CursorPos() override { return cursor_; }
  void SetCursorPos(Point screen) override { cursor_ = screen; }
  bool IsButtonDown(MouseButton b) override { return buttonDown_[Index(b)]; }
  bool ButtonsSwapped() override { return swapped_; }
  bool IsControlDown() override { return controlDown_; }
  Size ScreenSize() override { return screen_; }
  int Dpi() override { return dpi_; }

 private:
  struct Node {
    FakeWindow window;
    WindowId parent = 0;             // 0 for top-level windows
    std::vector<WindowId> children;  // front first
  };

  static int Index(MouseButton b) { return b == MouseButton::Left ? 0 : 1; }
  const Node* Find(WindowId w) const;
  bool ShownOnScreen(const Node& node) const;
  WindowId InnermostAt(const std::vector<WindowId>& siblings, Point p) const;
  void AppendDescendants(WindowId w, std::vector<WindowId>& out) const;
  void Record(InputEvent::Type type, MouseButton b = MouseButton::Left, Key k = Key::Control);

  Size screen_;
  int dpi_ = 96;
  bool available_ = true;
  uint32_t background_ = 0x00336699;
  std::map<WindowId, Node> nodes_;
  std::vector<WindowId> topLevel_;  // front first
  WindowId nextId_ = kDesktopWindow + 1;
  WindowId foreground_ = 0;
  Point cursor_;
  bool buttonDown_[2] = {false, false};
  bool swapped_ = false;
  bool controlDown_ = false;
  std::vector<InputEvent> events_;
  std::function<void(const InputEvent&)> hook_;
  Clock* clock_ = nullptr;
  int foregroundRequests_ = 0;
  WindowRect lastCapture_{};
};

}  // namespace karvelo
