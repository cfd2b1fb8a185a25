// A Wayland desktop whose session or stream cannot start says why, offers no
// window and captures nothing: it never reads a black screen silently.
#include "platform/wayland/wayland_desktop.h"

#include <gtest/gtest.h>

#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

// A session that starts or is refused as told, on a PipeWire remote that the
// test chooses through the environment.
class ScriptedSession : public RemoteSession {
 public:
  explicit ScriptedSession(std::string refusal) : refusal_(std::move(refusal)) {}
  bool Start(std::string& error) override {
    if (!refusal_.empty()) return error = refusal_, false;
    return running_ = true;
  }
  bool Running() const override { return running_; }
  int PipeWireFd() const override { return -1; }
  uint32_t StreamNode() const override { return 42; }
  WindowRect StreamArea() const override { return {0, 0, 1280, 1024}; }
  void PointerMotionAbsolute(double, double) override { ++events; }
  void PointerButton(int32_t, bool) override { ++events; }
  void KeyboardKeycode(int32_t, bool) override { ++events; }

  int events = 0;

 private:
  std::string refusal_;
  bool running_ = false;
};

struct StartCase {
  const char* what;
  std::string refusal;  // empty: the session starts
  std::string expectedReason;
};

TEST(WaylandDesktop, AFailedStartIsExplainedAndNothingIsReadOrSent) {
  // No PipeWire daemon in reach: a private runtime folder without its socket.
  const test::TempDir runtime("karvelo-wayland-runtime");
  const test::ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime.path().string());
  const test::ScopedEnvironment remote("PIPEWIRE_REMOTE", std::nullopt);
  const StartCase cases[] = {
      {"the compositor refuses the session", "GNOME's screen-cast service refused a session: denied",
       "GNOME's screen-cast service refused a session: denied"},
      {"no PipeWire daemon", "", "The PipeWire service is not running"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto owned = std::make_unique<ScriptedSession>(c.refusal);
    ScriptedSession& session = *owned;
    WaylandDesktop desktop(std::move(owned));
    EXPECT_EQ(desktop.UnavailableReason(), "The screen share has not started");
    EXPECT_FALSE(desktop.Start());
    EXPECT_FALSE(desktop.Available());
    EXPECT_EQ(desktop.UnavailableReason(), c.expectedReason);
    EXPECT_TRUE(desktop.TopLevelWindows().empty());
    EXPECT_FALSE(desktop.IsVisible(WaylandDesktop::kMonitorWindow));
    EXPECT_EQ(desktop.WindowAt({10, 10}), desktop.DesktopWindow());
    Bitmap shot;
    EXPECT_FALSE(desktop.CaptureScreen(0, 0, 99, 99, shot));
    desktop.MoveMouse({10, 10});
    desktop.Button(MouseButton::Left, true);
    desktop.Button(MouseButton::Left, false);
    desktop.KeyEvent(Key::Control, true);
    EXPECT_EQ(session.events, 0) << "input sent through a session that did not start";
  }
}

}  // namespace
}  // namespace karvelo
