#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "app/chosen_desktop.h"
#include "app/display_server_choice.h"
#include "platform/fake/fake_desktop.h"

namespace karvelo {
namespace {

using Mode = DisplayServerMode;

struct ChoiceCase {
  const char* what;
  Mode mode;
  bool waylandSession;  // WAYLAND_DISPLAY set
  bool x11ShowsGame;    // false also when no X11 display could be opened
  DisplayServer expected;
};

std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) { return out << c.what; }

class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, FollowsTheModeAndTheSession) {
  EXPECT_EQ(ChooseDisplayServer(GetParam().mode, {.waylandSession = GetParam().waylandSession,
                                                  .x11ShowsGame = GetParam().x11ShowsGame}),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Choice,
    testing::Values(
        ChoiceCase{"plain X11 session showing the game", Mode::Auto, false, true, DisplayServer::X11},
        ChoiceCase{"plain X11 session, game not open yet", Mode::Auto, false, false, DisplayServer::X11},
        ChoiceCase{"Wayland session, browser under XWayland", Mode::Auto, true, true, DisplayServer::X11},
        ChoiceCase{"Wayland session, native Wayland browser beside XWayland", Mode::Auto, true, false,
                   DisplayServer::Wayland},
        ChoiceCase{"Wayland session without XWayland", Mode::Auto, true, false, DisplayServer::Wayland},
        ChoiceCase{"no session at all: X11 explains", Mode::Auto, false, false, DisplayServer::X11},
        ChoiceCase{"forced X11 in a Wayland session", Mode::X11, true, false, DisplayServer::X11},
        ChoiceCase{"forced X11 without a display", Mode::X11, false, false, DisplayServer::X11},
        ChoiceCase{"forced Wayland although X11 shows the game", Mode::Wayland, true, true, DisplayServer::Wayland},
        ChoiceCase{"forced Wayland without WAYLAND_DISPLAY", Mode::Wayland, false, true, DisplayServer::Wayland}));

// A desktop with one window, behind a start that the test scripts: it may be
// held until the test releases it, as the share dialog holds a real one.
struct StartScript {
  bool succeeds = true;
  std::atomic<int> calls{0};
  std::promise<void> release;
  bool held = false;
};

constexpr const char* kExplanation = "Allow screen sharing in the dialog to let Karvelo see the game";
constexpr const char* kRefused = "Screen sharing was not allowed: Karvelo cannot see the game";

ChosenDesktop::Parts PartsWith(FakeDesktop*& fake, StartScript* script, std::string explanation) {
  auto desktop = std::make_unique<FakeDesktop>();
  FakeWindow window;
  window.className = "Chromium";
  window.title = "Table";
  window.rect = {0, 0, 800, 600};
  desktop->AddWindow(window);
  fake = desktop.get();
  std::function<bool(std::string&)> start;
  if (script != nullptr) {
    start = [script, released = std::shared_future<void>(script->release.get_future())](std::string& error) {
      ++script->calls;
      if (script->held) released.wait();
      if (!script->succeeds) error = kRefused;
      return script->succeeds;
    };
  }
  return {.desktop = std::move(desktop), .start = std::move(start), .explanation = std::move(explanation)};
}

// Uses the desktop once per watch cycle until its start has ended.
std::vector<WindowId> UseUntilStarted(ChosenDesktop& desktop, const std::string& pendingReason) {
  std::vector<WindowId> windows;
  for (int cycle = 0; cycle < 400; ++cycle) {
    windows = desktop.TopLevelWindows();
    if (desktop.UnavailableReason() != pendingReason) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return windows;
}

TEST(ChosenDesktop, WithoutAStartIsTheAdapterItself) {
  FakeDesktop* fake = nullptr;
  ChosenDesktop desktop(PartsWith(fake, nullptr, ""));
  EXPECT_TRUE(desktop.Available());
  EXPECT_EQ(desktop.TopLevelWindows().size(), 1u);
  EXPECT_EQ(desktop.UnavailableReason(), "");
  desktop.MoveMouse({5, 6});
  EXPECT_EQ(fake->CursorPos(), (Point{5, 6}));
}

TEST(ChosenDesktop, ExplainsForOneCycleThenStartsOnce) {
  StartScript script;
  FakeDesktop* fake = nullptr;
  ChosenDesktop desktop(PartsWith(fake, &script, kExplanation));
  EXPECT_FALSE(desktop.Available());
  EXPECT_EQ(desktop.UnavailableReason(), kExplanation);
  EXPECT_TRUE(desktop.TopLevelWindows().empty()) << "the first cycle only shows the explanation";
  EXPECT_EQ(script.calls, 0);
  EXPECT_EQ(UseUntilStarted(desktop, kExplanation).size(), 1u);
  EXPECT_EQ(script.calls, 1);
  EXPECT_TRUE(desktop.Available());
  EXPECT_EQ(desktop.UnavailableReason(), "");
  desktop.TopLevelWindows();
  EXPECT_EQ(script.calls, 1);
}

TEST(ChosenDesktop, WithoutAnExplanationStartsAtFirstUse) {
  StartScript script;
  FakeDesktop* fake = nullptr;
  ChosenDesktop desktop(PartsWith(fake, &script, ""));
  EXPECT_EQ(UseUntilStarted(desktop, "Starting screen sharing").size(), 1u);
  EXPECT_EQ(script.calls, 1);
}

TEST(ChosenDesktop, WhileTheUserDecidesNothingIsReadOrSent) {
  StartScript script;
  script.held = true;
  FakeDesktop* fake = nullptr;
  ChosenDesktop desktop(PartsWith(fake, &script, ""));
  EXPECT_TRUE(desktop.TopLevelWindows().empty());  // starts, and returns at once
  for (int cycle = 0; cycle < 3; ++cycle) EXPECT_TRUE(desktop.TopLevelWindows().empty());
  desktop.MoveMouse({40, 50});
  desktop.Button(MouseButton::Left, true);
  Bitmap shot;
  EXPECT_FALSE(desktop.CaptureScreen(0, 0, 9, 9, shot));
  EXPECT_TRUE(fake->Events().empty());
  EXPECT_EQ(desktop.UnavailableReason(), "Starting screen sharing");
  script.release.set_value();
  EXPECT_EQ(UseUntilStarted(desktop, "Starting screen sharing").size(), 1u);
  EXPECT_TRUE(desktop.CaptureScreen(0, 0, 9, 9, shot));
}

TEST(ChosenDesktop, AFailedStartStaysTheReasonAndIsNotRetried) {
  StartScript script;
  script.succeeds = false;
  FakeDesktop* fake = nullptr;
  ChosenDesktop desktop(PartsWith(fake, &script, ""));
  EXPECT_TRUE(UseUntilStarted(desktop, "Starting screen sharing").empty());
  for (int cycle = 0; cycle < 3; ++cycle) EXPECT_TRUE(desktop.TopLevelWindows().empty());
  EXPECT_EQ(script.calls, 1);
  EXPECT_FALSE(desktop.Available());
  EXPECT_EQ(desktop.UnavailableReason(), kRefused);
}

TEST(ChosenDesktop, EndsWhileTheStartStillWaitsAndLeavesTheAdapterToIt) {
  std::promise<void> release;
  auto held = std::make_shared<std::shared_future<void>>(release.get_future());
  {
    ChosenDesktop::Parts parts;
    parts.desktop = std::make_unique<FakeDesktop>();
    parts.start = [held](std::string&) {
      held->wait();
      return true;
    };
    ChosenDesktop desktop(std::move(parts));
    desktop.TopLevelWindows();
  }  // returns although the start has not ended
  EXPECT_GT(held.use_count(), 1) << "the start still holds its state";
  release.set_value();
  // The start's state, the adapter with it, goes when the start ends.
  for (int wait = 0; wait < 400 && held.use_count() > 1; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace karvelo
