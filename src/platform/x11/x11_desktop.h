#pragma once
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace karvelo {

// The desktop of an X11 session (Xlib, XTest, XShm and the window manager's
// EWMH hints). Needs no special rights. Without a reachable display, or on a
// display of fewer than 24 bits of colour, it is not Available(): no window is
// listed, nothing is captured and input goes nowhere (the pointer, screen size
// and DPI are still answered on a connected display).
//
// Window ids are client windows (those carrying WM_STATE), the windows the
// window manager lists; rectangles include the manager's frame. The adapter
// has its own connection to the server and is used from one thread only.
class X11Desktop final : public Desktop {
 public:
  struct Options {
    const char* displayName = nullptr;  // nullptr: $DISPLAY
    bool useSharedMemory = true;        // MIT-SHM for captures when the server offers it
  };

  X11Desktop();
  explicit X11Desktop(const Options& options);
  ~X11Desktop() override;
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  // Why the desktop cannot be read, for the status line; empty when Available().
  std::string UnavailableReason() const override { return unavailableReason_; }
  // In a Wayland session a browser may run as a native Wayland client, which
  // X11 cannot see: the hint names the setting that reads through Wayland.
  std::string UnseenWindowsHint() const override;
  bool CapturesWithSharedMemory() const;
  // Under XWayland the screen is captured window by window, from each one's own drawable.
  bool CapturesFromWindows() const;

  bool Available() const override;
  WindowId DesktopWindow() override;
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
  WindowId Foreground() override;
  bool SetForeground(WindowId w) override;
  bool CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) override;
  void MoveMouse(Point screen) override;
  void Button(MouseButton b, bool down) override;
  void KeyEvent(Key k, bool down) override;
  Point CursorPos() override;
  void SetCursorPos(Point screen) override;
  bool IsButtonDown(MouseButton b) override;
  bool ButtonsSwapped() override;
  bool IsControlDown() override;
  Size ScreenSize() override;
  int Dpi() override;
  // The input extension's raw button events, heard on a connection of their own.
  bool HearPresses(std::function<void()> onPress) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string unavailableReason_;
};

}  // namespace karvelo
