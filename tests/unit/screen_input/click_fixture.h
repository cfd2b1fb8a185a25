#pragma once
#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "platform/fake/scripted_random.h"
#include "screen/input_automation.h"

namespace karvelo {

// A ready game window of 800 x 600 at (200, 100), in front, with auto-play on.
class ClickFixture : public testing::Test {
 protected:
  static constexpr Point kOrigin{200, 100};

  ClickFixture() {
    FakeWindow w;
    w.className = "Chromium";
    w.title = "Game";
    w.rect = {kOrigin.x, kOrigin.y, kOrigin.x + 800, kOrigin.y + 600};
    game = desktop.AddWindow(w);
    desktop.SetForeground(game);
    desktop.SetClock(&clock);
    desktop.PlaceCursor({50, 60});
    in.isReady = [this] { return ready; };
    in.isGameForeground = [this] { return ready && desktop.Foreground() == game; };
    in.gameWindow = [this] { return game; };
    in.autoPlayOn = [this] { return autoPlayOn; };
    in.clickPoint = [this] { return clickPoint; };
    in.playSpeed = [this] { return playSpeed; };
  }

  std::vector<Point> Presses() const {
    auto presses = desktop.PressPositions(MouseButton::Left);
    auto right = desktop.PressPositions(MouseButton::Right);
    presses.insert(presses.end(), right.begin(), right.end());
    return presses;
  }

  FakeDesktop desktop;
  ManualClock clock{1000};
  ScriptedRandom random;
  int pumps = 0;
  std::function<void()> onPump;
  InputAutomation input{desktop, clock, random, [this] {
                          ++pumps;
                          if (onPump) onPump();
                        }};
  WindowId game = 0;
  bool ready = true;
  bool autoPlayOn = true;
  Point clickPoint{400, 300};
  int32_t playSpeed = 4;
  ClickLoopInputs in;
};

}  // namespace karvelo
