#pragma once
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace karvelo {

// A desktop as it looks to the reader when only one of its top-level windows
// is listed: everything else (what covers the window, capture, input) is the
// real desktop's. Lets the tool put the reader, unchanged, to one window at a time.
class OneWindowDesktop final : public Desktop {
 public:
  OneWindowDesktop(Desktop& desktop, WindowId only) : d_(desktop), only_(only) {}

  bool Available() const override { return d_.Available(); }
  std::string UnavailableReason() const override { return d_.UnavailableReason(); }
  std::string UnseenWindowsHint() const override { return d_.UnseenWindowsHint(); }
  WindowId DesktopWindow() override { return d_.DesktopWindow(); }
  std::vector<WindowId> TopLevelWindows() override { return {only_}; }
  bool Exists(WindowId w) override { return d_.Exists(w); }
  std::string ClassName(WindowId w) override { return d_.ClassName(w); }
  std::string Title(WindowId w) override { return d_.Title(w); }
  bool GetWindowRect(WindowId w, WindowRect& out) override { return d_.GetWindowRect(w, out); }
  bool IsVisible(WindowId w) override { return d_.IsVisible(w); }
  bool IsMinimized(WindowId w) override { return d_.IsMinimized(w); }
  bool IsSpecialWindow(WindowId w) override { return d_.IsSpecialWindow(w); }
  std::vector<WindowId> Descendants(WindowId w) override { return d_.Descendants(w); }
  WindowId WindowAt(Point screen) override { return d_.WindowAt(screen); }
  WindowId TopLevelAncestor(WindowId w) override { return d_.TopLevelAncestor(w); }
  WindowId Foreground() override { return d_.Foreground(); }
  bool SetForeground(WindowId w) override { return d_.SetForeground(w); }
  bool CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) override {
    return d_.CaptureScreen(left, top, right, bottom, out);
  }
  void MoveMouse(Point screen) override { d_.MoveMouse(screen); }
  void Button(MouseButton b, bool down) override { d_.Button(b, down); }
  void KeyEvent(Key k, bool down) override { d_.KeyEvent(k, down); }
  Point CursorPos() override { return d_.CursorPos(); }
  void SetCursorPos(Point screen) override { d_.SetCursorPos(screen); }
  bool IsButtonDown(MouseButton b) override { return d_.IsButtonDown(b); }
  bool ButtonsSwapped() override { return d_.ButtonsSwapped(); }
  bool IsControlDown() override { return d_.IsControlDown(); }
  Size ScreenSize() override { return d_.ScreenSize(); }
  int Dpi() override { return d_.Dpi(); }

 private:
  Desktop& d_;
  WindowId only_;
};

}  // namespace karvelo
