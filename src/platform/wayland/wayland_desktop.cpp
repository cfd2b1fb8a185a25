#include "platform/wayland/wayland_desktop.h"

#include <chrono>
#include <thread>

namespace karvelo {

namespace {

// evdev codes (linux/input-event-codes.h).
constexpr int32_t kBtnLeft = 0x110;
constexpr int32_t kBtnRight = 0x111;
constexpr int32_t kKeyLeftCtrl = 29;
constexpr int32_t kKey0 = 11;

// The first frame comes 45 to 130 ms after the stream starts; a loaded
// machine may take much longer.
constexpr auto kFirstFrameWait = std::chrono::seconds(5);

}  // namespace

WaylandDesktop::WaylandDesktop(std::unique_ptr<RemoteSession> session) : session_(std::move(session)) {}

bool WaylandDesktop::Start() {
  started_ = false;
  startError_.clear();
  if (!session_->Start(startError_)) return false;
  if (!source_.Connect(session_->PipeWireFd(), session_->StreamNode(), startError_)) return false;
  const auto until = std::chrono::steady_clock::now() + kFirstFrameWait;
  while (!keeper_.HasFrame() && source_.Error().empty() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!keeper_.HasFrame()) {
    startError_ = source_.Error().empty() ? "The screen stream sends no pictures" : source_.Error();
    return false;
  }
  started_ = true;
  const Size frame = keeper_.FrameSize();
  cursor_ = {frame.width / 2, frame.height / 2};  // where the session's warm-up put it
  return true;
}

bool WaylandDesktop::Available() const {
  return started_ && session_->Running() && source_.Error().empty() && !keeper_.FrameBlack();
}

std::string WaylandDesktop::UnavailableReason() const {
  if (!started_) return startError_.empty() ? "The screen share has not started" : startError_;
  if (!session_->Running()) return "The screen share was ended";
  if (const std::string error = source_.Error(); !error.empty()) return error;
  if (keeper_.FrameBlack()) return "The screen share shows only black";
  return "";
}

std::vector<WindowId> WaylandDesktop::TopLevelWindows() {
  if (!Available()) return {};
  return {kMonitorWindow};
}

bool WaylandDesktop::Exists(WindowId w) { return w == kMonitorWindow && started_; }

std::string WaylandDesktop::ClassName(WindowId w) { return w == kMonitorWindow ? kMonitorClass : ""; }

std::string WaylandDesktop::Title(WindowId w) { return w == kMonitorWindow ? kMonitorTitle : ""; }

bool WaylandDesktop::GetWindowRect(WindowId w, WindowRect& out) {
  if (w != kMonitorWindow || !keeper_.HasFrame()) return false;
  const Size frame = keeper_.FrameSize();
  out = {0, 0, frame.width, frame.height};
  return true;
}

bool WaylandDesktop::IsVisible(WindowId w) { return w == kMonitorWindow && Available(); }

WindowId WaylandDesktop::WindowAt(Point screen) {
  const Size frame = keeper_.FrameSize();
  const bool inside = screen.x >= 0 && screen.y >= 0 && screen.x < frame.width && screen.y < frame.height;
  return inside && Available() ? kMonitorWindow : DesktopWindow();
}

bool WaylandDesktop::CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) {
  if (!Available()) return false;
  return keeper_.Copy(left, top, right, bottom, out);
}

StreamMapping WaylandDesktop::Mapping() const {
  WindowRect area = session_->StreamArea();
  const Size frame = keeper_.FrameSize();
  // A session that did not tell the monitor's place: unscaled, at the origin.
  if (area.width() <= 0 || area.height() <= 0) area = {0, 0, frame.width, frame.height};
  return StreamMapping(area, frame);
}

void WaylandDesktop::MoveMouse(Point screen) {
  cursor_ = screen;
  if (!started_) return;
  const StreamPoint at = Mapping().PixelToStream(screen);
  session_->PointerMotionAbsolute(at.x, at.y);
}

void WaylandDesktop::Button(MouseButton b, bool down) {
  (b == MouseButton::Left ? leftDown_ : rightDown_) = down;
  if (started_) session_->PointerButton(b == MouseButton::Left ? kBtnLeft : kBtnRight, down);
}

void WaylandDesktop::KeyEvent(Key k, bool down) {
  if (k == Key::Control) controlDown_ = down;
  if (started_) session_->KeyboardKeycode(k == Key::Control ? kKeyLeftCtrl : kKey0, down);
}

int WaylandDesktop::Dpi() {
  // The stream's pixels per logical unit, on a 96-dpi logical desktop.
  const StreamMapping mapping = Mapping();
  if (!mapping.valid()) return 96;
  return 96 * mapping.frame().width / mapping.area().width();
}

}  // namespace karvelo
