#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "app/control_ids.h"
#include "app/play_controller.h"
#include "controller_fakes.h"
#include "platform/fake/manual_clock.h"
#include "platform/fake/virtual_timer_host.h"
#include "settings/settings.h"

namespace karvelo::test {

inline const std::string kHandSignature = Signature({15});          // dealt, waiting for holds
inline const std::string kBettingSignature = Signature({13, 14, 16});  // hand over, next bet

// The real controller on the virtual clock, with a fake game, engine and window.
class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() {
    host.SetHandler([this](int id) { controller.OnTimer(id); });
    game.signature = kHandSignature;
    engine.answer = {ACTION_CLICK};
    engine.clickPoint = true;
  }

  // Virtual milliseconds since the test began.
  uint64_t Now() { return host.Now(); }
  // Times at which the given timer fired.
  std::vector<uint64_t> FiringsOf(int id) const {
    std::vector<uint64_t> at;
    for (const auto& f : host.Firings())
      if (f.id == id) at.push_back(f.at);
    return at;
  }
  void SwitchOn() {
    controller.ToggleAutoPlay();
    ASSERT_TRUE(controller.state().autoPlayOn);
  }

  // The tick counter wraps about a second into every test.
  ManualClock clock{0xFFFFFC00u};
  VirtualTimerHost host{clock};
  FakeGameReader game;
  FakeEngine engine;
  FakeView view;
  Settings settings;
  PlayController controller{host, clock, game, engine, view, settings};
};

}  // namespace karvelo::test
