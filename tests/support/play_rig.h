#pragma once
#include "app/engine_decisions.h"
#include "app/game_screen_reader.h"
#include "app/play_controller.h"
#include "engine/engine.h"
#include "platform/desktop.h"
#include "platform/fake/manual_clock.h"
#include "platform/fake/virtual_timer_host.h"
#include "platform/random.h"
#include "screen/game_screen.h"
#include "screen/input_automation.h"
#include "settings/settings.h"
#include "unit/controller/controller_fakes.h"

namespace karvelo::test {

// The program's reading and playing parts wired as the main window wires them
// (decision step with its worker, game screen reader, input layer and play
// controller) on a given desktop, with the timers on a virtual clock and a
// recording view. The process-wide settings record, which the parts read, is
// put back as it was when the rig ends.
struct PlayRig {
  PlayRig(Desktop& desktop, ManualClock& clock, Random& random)
      : engine(clock, random, settings),
        screen(desktop, clock),
        input(desktop, clock, random),
        reader(screen, input, desktop),
        host(clock),
        controller(host, clock, reader, decisions, view, settings) {
    host.SetHandler([this](int id) { controller.OnTimer(id); });
  }
  ~PlayRig() { settings = savedSettings; }
  PlayRig(const PlayRig&) = delete;
  PlayRig& operator=(const PlayRig&) = delete;

  const Settings savedSettings = settings;
  Engine engine;
  EngineDecisions decisions{engine};
  GameScreen screen;
  InputAutomation input;
  GameScreenReader reader;
  VirtualTimerHost host;
  FakeView view;
  PlayController controller;
};

}  // namespace karvelo::test
