#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"

namespace karvelo {

// The desktop adapter chosen at start, for the whole run. One that must be
// started first (the Wayland session, whose start may wait for the user to
// approve screen sharing in the desktop's dialog) starts at its first use, so
// the main window is up by then; with an explanation, the first use only
// shows it in the status line (as the reason the screen cannot be read yet)
// and the start follows one watch cycle later. A start that fails is not
// retried: its error stays the reason.
class ChosenDesktop : public Desktop {
 public:
  struct Parts {
    std::unique_ptr<Desktop> desktop;
    std::function<bool(std::string& error)> start;  // empty: usable as it is
    std::string explanation;                        // empty: start at first use
  };

  explicit ChosenDesktop(Parts parts);

  bool Available() const override { return state_ == State::Started && d_->Available(); }
  std::string UnavailableReason() const override;
  std::string UnseenWindowsHint() const override { return d_->UnseenWindowsHint(); }
  WindowId DesktopWindow() override { return d_->DesktopWindow(); }
  // The first use: starts the adapter when it needs it.
  std::vector<WindowId> TopLevelWindows() override;
  bool Exists(WindowId w) override { return d_->Exists(w); }
  std::string ClassName(WindowId w) override { return d_->ClassName(w); }
  std::string Title(WindowId w) override { return d_->Title(w); }
  bool GetWindowRect(WindowId w, WindowRect& out) override { return d_->GetWindowRect(w, out); }
  bool IsVisible(WindowId w) override { return d_->IsVisible(w); }
  bool IsMinimized(WindowId w) override { return d_->IsMinimized(w); }
  bool IsSpecialWindow(WindowId w) override { return d_->IsSpecialWindow(w); }
  std::vector<WindowId> Descendants(WindowId w) override { return d_->Descendants(w); }
  WindowId WindowAt(Point screen) override { return d_->WindowAt(screen); }
  WindowId TopLevelAncestor(WindowId w) override { return d_->TopLevelAncestor(w); }
  WindowId Foreground() override { return d_->Foreground(); }
  bool SetForeground(WindowId w) override { return d_->SetForeground(w); }
  bool CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) override {
    return d_->CaptureScreen(left, top, right, bottom, out);
  }
  void MoveMouse(Point screen) override { d_->MoveMouse(screen); }
  void Button(MouseButton b, bool down) override { d_->Button(b, down); }
  void KeyEvent(Key k, bool down) override { d_->KeyEvent(k, down); }
  Point CursorPos() override { return d_->CursorPos(); }
  void SetCursorPos(Point screen) override { d_->SetCursorPos(screen); }
  bool IsButtonDown(MouseButton b) override { return d_->IsButtonDown(b); }
  bool ButtonsSwapped() override { return d_->ButtonsSwapped(); }
  bool IsControlDown() override { return d_->IsControlDown(); }
  Size ScreenSize() override { return d_->ScreenSize(); }
  int Dpi() override { return d_->Dpi(); }

 private:
  enum class State { Waiting, Explained, Started, Failed };

  std::unique_ptr<Desktop> d_;
  std::function<bool(std::string&)> start_;
  std::string explanation_;
  State state_;
  std::string startError_;
};

}  // namespace karvelo
