#pragma once
#include <type_traits>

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
// controller) on a given desktop and clock, with window timers of type Timers
// (made from the clock when they run on it) and a view of type View. The
// process-wide settings record, which the parts read, is put back as it was
// when the rig ends.
template <class ClockType, class Timers, class View>
struct BasicPlayRig {
  BasicPlayRig(Desktop& desktop, ClockType& clock, Random& random)
      : engine(clock, random, settings),
        screen(desktop, clock),
        input(desktop, clock, random),
        reader(screen, input, desktop),
        host(TimersOn(clock)),
        controller(host, clock, reader, decisions, view, settings) {
    host.SetHandler([this](int id) { controller.OnTimer(id); });
  }
  ~BasicPlayRig() { settings = savedSettings; }
  BasicPlayRig(const BasicPlayRig&) = delete;
  BasicPlayRig& operator=(const BasicPlayRig&) = delete;

  static Timers TimersOn(ClockType& clock) {
    if constexpr (std::is_constructible_v<Timers, ClockType&>) {
      return Timers(clock);
    } else {
      return Timers();
    }
  }

  const Settings savedSettings = settings;
  Engine engine;
  EngineDecisions decisions{engine};
  GameScreen screen;
  InputAutomation input;
  GameScreenReader reader;
  Timers host;
  View view;
  PlayController controller;
};

// On the virtual clock, with the recording view.
using PlayRig = BasicPlayRig<ManualClock, VirtualTimerHost, FakeView>;

}  // namespace karvelo::test
