#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace karvelo {

// Opaque window identifier; 0 means no window.
using WindowId = uint64_t;

enum class MouseButton { Left, Right };
enum class Key { Control, Digit0 };

// Everything the program takes from the windowing system: window queries,
// screen capture and synthesized input. Adapters: platform/x11 (real) and
// platform/fake (in-memory, for tests).
class Desktop {
 public:
  virtual ~Desktop() = default;

  // True when the adapter is connected to a display it can read.
  virtual bool Available() const = 0;
  // Why the screen cannot be read, for the user; empty while Available().
  virtual std::string UnavailableReason() const { return Available() ? "" : "The screen cannot be read"; }
  // Where the game may be when no listed window shows it: windows of the
  // session that this adapter cannot see. Empty when it sees them all.
  virtual std::string UnseenWindowsHint() const { return {}; }

  // The desktop (root) window: the parent of every top-level window, what
  // WindowAt answers where no window covers the point. Never a game candidate.
  virtual WindowId DesktopWindow() { return 0; }

  // Top-level application windows, front to back.
  virtual std::vector<WindowId> TopLevelWindows() = 0;
  virtual bool Exists(WindowId w) = 0;
  virtual std::string ClassName(WindowId w) = 0;
  virtual std::string Title(WindowId w) = 0;
  // Frame included, screen coordinates.
  virtual bool GetWindowRect(WindowId w, WindowRect& out) = 0;
  virtual bool IsVisible(WindowId w) = 0;
  virtual bool IsMinimized(WindowId w) = 0;
  // True for windows that are not ordinary application windows (docks,
  // desktops, menus, notifications...).
  virtual bool IsSpecialWindow(WindowId w) = 0;
  // Every descendant of w (not w itself), depth first, front child first.
  virtual std::vector<WindowId> Descendants(WindowId w) = 0;
  // The innermost visible window at the point; DesktopWindow() where none is.
  virtual WindowId WindowAt(Point screen) = 0;
  // The top-level window that contains w (w itself for a top-level window);
  // 0 for 0.
  virtual WindowId TopLevelAncestor(WindowId w) = 0;
  virtual WindowId Foreground() = 0;
  virtual bool SetForeground(WindowId w) = 0;

  // What is on screen in the rectangle (right and bottom inclusive), whatever
  // covers it. Parts outside the screen are black. False when nothing could be read.
  virtual bool CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) = 0;

  // Synthesized input, absolute screen coordinates of the primary display.
  // Button events name the physical button: with swapped buttons the right
  // one acts as the primary button.
  virtual void MoveMouse(Point screen) = 0;
  virtual void Button(MouseButton b, bool down) = 0;
  virtual void KeyEvent(Key k, bool down) = 0;
  virtual Point CursorPos() = 0;
  virtual void SetCursorPos(Point screen) = 0;

  // Physical left/right button states and the swap setting; the primary button
  // is the right one when buttons are swapped.
  virtual bool IsButtonDown(MouseButton b) = 0;
  virtual bool ButtonsSwapped() = 0;
  virtual bool IsControlDown() = 0;

  virtual Size ScreenSize() = 0;
  virtual int Dpi() = 0;

  // Where the windowing system tells of them, `onPress` runs after each press
  // or release of a pointer button anywhere on the screen, on a thread of the
  // adapter's own, and the answer is true; an empty function stops it. False
  // where presses cannot be heard: a caller then looks for changes itself.
  virtual bool HearPresses(std::function<void()> /*onPress*/) { return false; }
};

}  // namespace karvelo
