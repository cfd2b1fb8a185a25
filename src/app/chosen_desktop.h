#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/desktop.h"

namespace karvelo {

// The desktop adapter chosen at start, for the whole run. One that must be
// started first (the Wayland session, whose start may wait minutes for the
// user to approve screen sharing in the desktop's dialog) starts at its first
// use, so the main window is up by then, and on a thread of its own, so the
// window keeps answering meanwhile; until it has started the desktop lists no
// window, captures nothing and sends no input. With an explanation, the first
// use only shows it in the status line (as the reason the screen cannot be
// read yet) and the start follows one watch cycle later. A start that fails
// is not retried: its error stays the reason.
class ChosenDesktop : public Desktop {
 public:
  struct Parts {
    std::unique_ptr<Desktop> desktop;
    std::function<bool(std::string& error)> start;  // empty: usable as it is
    std::string explanation;                        // empty: start at first use
  };

  explicit ChosenDesktop(Parts parts);
  ~ChosenDesktop() override;
  ChosenDesktop(const ChosenDesktop&) = delete;
  ChosenDesktop& operator=(const ChosenDesktop&) = delete;

  bool Available() const override { return Ready() && d_->Available(); }
  std::string UnavailableReason() const override;
  std::string UnseenWindowsHint() const override { return Ready() ? d_->UnseenWindowsHint() : ""; }
  WindowId DesktopWindow() override { return Ready() ? d_->DesktopWindow() : 0; }
  // The first use: starts the adapter when it needs it.
  std::vector<WindowId> TopLevelWindows() override;
  bool Exists(WindowId w) override { return Ready() && d_->Exists(w); }
  std::string ClassName(WindowId w) override { return Ready() ? d_->ClassName(w) : ""; }
  std::string Title(WindowId w) override { return Ready() ? d_->Title(w) : ""; }
  bool GetWindowRect(WindowId w, WindowRect& out) override { return Ready() && d_->GetWindowRect(w, out); }
  bool IsVisible(WindowId w) override { return Ready() && d_->IsVisible(w); }
  bool IsMinimized(WindowId w) override { return Ready() && d_->IsMinimized(w); }
  bool IsSpecialWindow(WindowId w) override { return Ready() && d_->IsSpecialWindow(w); }
  std::vector<WindowId> Descendants(WindowId w) override {
    return Ready() ? d_->Descendants(w) : std::vector<WindowId>{};
  }
  WindowId WindowAt(Point screen) override { return Ready() ? d_->WindowAt(screen) : 0; }
  WindowId TopLevelAncestor(WindowId w) override { return Ready() ? d_->TopLevelAncestor(w) : 0; }
  WindowId Foreground() override { return Ready() ? d_->Foreground() : 0; }
  bool SetForeground(WindowId w) override { return Ready() && d_->SetForeground(w); }
  bool CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) override {
    return Ready() && d_->CaptureScreen(left, top, right, bottom, out);
  }
  void MoveMouse(Point screen) override {
    if (Ready()) d_->MoveMouse(screen);
  }
  void Button(MouseButton b, bool down) override {
    if (Ready()) d_->Button(b, down);
  }
  void KeyEvent(Key k, bool down) override {
    if (Ready()) d_->KeyEvent(k, down);
  }
  Point CursorPos() override { return Ready() ? d_->CursorPos() : Point{}; }
  void SetCursorPos(Point screen) override {
    if (Ready()) d_->SetCursorPos(screen);
  }
  bool IsButtonDown(MouseButton b) override { return Ready() && d_->IsButtonDown(b); }
  bool ButtonsSwapped() override { return Ready() && d_->ButtonsSwapped(); }
  bool IsControlDown() override { return Ready() && d_->IsControlDown(); }
  Size ScreenSize() override { return Ready() ? d_->ScreenSize() : Size{}; }
  int Dpi() override { return Ready() ? d_->Dpi() : kUnstartedDpi; }
  bool HearPresses(std::function<void()> onPress) override { return Ready() && d_->HearPresses(std::move(onPress)); }

 private:
  enum class State { Waiting, Explained, Starting, Started, Failed };
  // What the starting thread hands over; shared, since a start still running
  // when the program ends is left behind with the adapter it starts.
  struct Start {
    std::unique_ptr<Desktop> orphan;
    std::function<bool(std::string&)> run;
    std::atomic<bool> done{false};
    bool succeeded = false;
    std::string error;
  };
  static constexpr int kUnstartedDpi = 96;

  bool Ready() const { return state_ == State::Started; }

  std::unique_ptr<Desktop> d_;
  std::shared_ptr<Start> start_;
  std::string explanation_;
  State state_;
  std::thread starter_;
};

}  // namespace karvelo
