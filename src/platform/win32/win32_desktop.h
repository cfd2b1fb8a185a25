#pragma once
#include "platform/desktop.h"

namespace karvelo {

// The Windows desktop: window queries through user32 (EnumWindows,
// GetClassNameW, InternalGetWindowText, WindowFromPoint...), window frames as
// the desktop window manager draws them, screen capture by BitBlt of the
// screen into a DIB section, synthesized input through SendInput.
//
// Window ids are HWNDs. Coordinates are physical screen pixels on every
// monitor, which holds only in a per-monitor DPI aware process: every program
// that uses this adapter declares that awareness in its manifest (the frame
// bounds of the window manager are physical pixels whatever the process
// declares; GetWindowRect, BitBlt and SendInput would be scaled otherwise).
// Use it from the user-interface thread.
class Win32Desktop final : public Desktop {
 public:

  // Dpi() answers for this window (the program's own main window) once set:
  // with per-monitor awareness each monitor has its own DPI.
  void SetDpiReferenceWindow(WindowId w) { dpiReference_ = w; }

  bool Available() const override { return true; }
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

 private:
  WindowId dpiReference_ = 0;
};

}  // namespace karvelo
