#pragma once
#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/wayland/frame_keeper.h"
#include "platform/wayland/pipewire_frame_source.h"
#include "platform/wayland/remote_session.h"
#include "platform/wayland/stream_mapping.h"

namespace karvelo {

// The desktop of a Wayland session, seen through one screen-cast and
// remote-input session: Wayland lists no windows to other programs, so the
// streamed monitor is offered as the one top-level window, and the reader's
// anchor search finds the game anywhere in it. Screen coordinates are the
// stream's pixels; pointer positions are mapped to the session's logical
// coordinates. Captures come from the last frame the stream delivered.
class WaylandDesktop : public Desktop {
 public:
  // The monitor window's identifier, class and title.
  static constexpr WindowId kMonitorWindow = 1;
  static constexpr const char* kMonitorClass = "karvelo-wayland-monitor";
  static constexpr const char* kMonitorTitle = "Wayland screen";

  explicit WaylandDesktop(std::unique_ptr<RemoteSession> session);

  // Starts the session and the stream and waits for the first picture; may
  // wait for the user to approve the session. False when the screen cannot
  // be read; UnavailableReason() then says why.
  bool Start();

  bool Available() const override;
  std::string UnavailableReason() const override;

  std::vector<WindowId> TopLevelWindows() override;
  bool Exists(WindowId w) override;
  std::string ClassName(WindowId w) override;
  std::string Title(WindowId w) override;
  bool GetWindowRect(WindowId w, WindowRect& out) override;
  bool IsVisible(WindowId w) override;
  bool IsMinimized(WindowId) override { return false; }
  bool IsSpecialWindow(WindowId) override { return false; }
  std::vector<WindowId> Descendants(WindowId) override { return {}; }
  WindowId WindowAt(Point screen) override;
  WindowId TopLevelAncestor(WindowId w) override { return w; }
  WindowId Foreground() override { return Available() ? kMonitorWindow : 0; }
  bool SetForeground(WindowId w) override { return w == kMonitorWindow && Available(); }

  bool CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) override;

  void MoveMouse(Point screen) override;
  void Button(MouseButton b, bool down) override;
  void KeyEvent(Key k, bool down) override;
  // The last position sent: the session cannot tell where the pointer is.
  Point CursorPos() override { return cursor_; }
  void SetCursorPos(Point screen) override { MoveMouse(screen); }
  // The states this program sent.
  bool IsButtonDown(MouseButton b) override { return b == MouseButton::Left ? leftDown_ : rightDown_; }
  bool ButtonsSwapped() override { return false; }
  bool IsControlDown() override { return controlDown_; }

  Size ScreenSize() override { return keeper_.FrameSize(); }
  int Dpi() override;

  // The last frame, for whoever measures or records the stream.
  const FrameKeeper& frames() const { return keeper_; }

 private:
  // The mapping of the current frame size (it follows monitor changes).
  StreamMapping Mapping() const;

  std::unique_ptr<RemoteSession> session_;
  FrameKeeper keeper_;
  PipeWireFrameSource source_{keeper_};
  bool started_ = false;
  std::string startError_;
  Point cursor_;
  bool leftDown_ = false;
  bool rightDown_ = false;
  bool controlDown_ = false;
};

}  // namespace karvelo
