// How soon the trainer's verdict follows the player's draw, in real time: the
// practice table in a 1280x1024 browser window of the in-memory desktop, the
// real play controller, game screen reader and trainer, and window timers that
// fire on the wall clock. The player deals with BET MAX, looks at the cards for
// a while that falls anywhere between two watch ticks, holds a card and draws;
// the figure is the time from the draw's click to the panel's verdict. Also
// the processor time the program's thread spends while a dealt hand waits for
// its draw, beside the time it spends watching the betting phase.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "app/session_recorder.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/scripted_random.h"
#include "platform/posix/system_clock.h"
#include "platform/timer_host.h"
#include "practice/cpp/art.h"
#include "practice/cpp/fake_page.h"
#include "practice/cpp/table.h"
#include "settings/settings.h"
#include "support/play_rig.h"
#include "unit/controller/controller_fakes.h"

namespace karvelo {
namespace {

using Steady = std::chrono::steady_clock;

double Millis(Steady::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Window timers on the wall clock, fired by Run on the calling thread as a
// toolkit's event loop does: a timer repeats from its last firing until killed.
class WallClockTimers final : public TimerHost {
 public:
  void SetHandler(std::function<void(int)> handler) { handler_ = std::move(handler); }
  void SetTimer(int id, uint32_t periodMs) override {
    timers_[id] = {std::chrono::milliseconds(periodMs), Steady::now() + std::chrono::milliseconds(periodMs)};
  }
  void KillTimer(int id) override { timers_.erase(id); }

  // Fires the timers that fall due until `until` holds or `deadline` passes;
  // sleeps in between.
  void RunUntil(Steady::time_point deadline, const std::function<bool()>& until = [] { return false; }) {
    while (!until() && Steady::now() < deadline) {
      Steady::time_point next = deadline;
      int due = 0;
      for (const auto& [id, timer] : timers_) {
        if (timer.due < next) next = timer.due, due = id;
      }
      std::this_thread::sleep_until(next);
      if (due == 0) continue;
      timers_[due].due = Steady::now() + timers_[due].period;
      handler_(due);
    }
  }

 private:
  struct Timer {
    Steady::duration period;
    Steady::time_point due;
  };
  std::function<void(int)> handler_;
  std::map<int, Timer> timers_;
};

// The panel: notes the moment each trainer note is shown.
class NoteTimedView final : public test::FakeView {
 public:
  void ShowTrainerNote(const std::vector<std::string>& lines) override {
    FakeView::ShowTrainerNote(lines);
    lastNote = Steady::now();
    ++notes;
  }
  Steady::time_point lastNote;
  int notes = 0;
};

constexpr WindowRect kBrowser{0, 0, 1280, 1024};
constexpr Point kCanvasAt{360, 300};

struct Scene {
  explicit Scene(const practice::Art& art) : table(art, "a", 4242) {
    settings.AlwaysHint = false;
    rig.controller.SetSessionRecorder(&recorder);
  }

  void ClickAt(int dx, int dy) {
    const Point anchor = page.AnchorInWindow();
    desktop.MoveMouse({kBrowser.left + anchor.x + dx, kBrowser.top + anchor.y + dy});
    desktop.Button(MouseButton::Left, true);
    desktop.Button(MouseButton::Left, false);
  }

  FakeDesktop desktop{Size{kBrowser.width(), kBrowser.height()}};
  practice::Table table;
  practice::FakeTablePage page{desktop, table, kBrowser, kCanvasAt};
  SystemClock clock;
  ScriptedRandom random;
  test::BasicPlayRig<SystemClock, WallClockTimers, NoteTimedView> rig{desktop, clock, random};
  SessionRecorder recorder{rig.reader, clock, rig.view, settings, nullptr};
};

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

int Main(int hands) {
  const std::optional<practice::Art> art = practice::LoadArt();
  if (!art) {
    std::fprintf(stderr, "draw_verdict_timing: practice art missing\n");
    return 1;
  }
  Scene scene(*art);
  scene.rig.controller.Start();
  // The browser is chosen, its zoom reset and the page laid out again before the player starts.
  scene.rig.host.RunUntil(Steady::now() + std::chrono::milliseconds(6000));
  if (!scene.rig.screen.IsReady()) {
    std::fprintf(stderr, "draw_verdict_timing: the table was not found\n");
    return 1;
  }

  std::mt19937 look(17);
  std::uniform_int_distribution<int> thinkMs(700, 1700);
  std::vector<double> latencies;
  int missed = 0;
  for (int n = 0; n < hands; ++n) {
    scene.ClickAt(-203, 198);  // BET MAX deals
    scene.rig.host.RunUntil(Steady::now() + std::chrono::milliseconds(thinkMs(look)));
    scene.ClickAt(-373 + 75 * (n % 5), 38);  // holds one card
    scene.rig.host.RunUntil(Steady::now() + std::chrono::milliseconds(thinkMs(look)));
    const int notesBefore = scene.rig.view.notes;
    const Steady::time_point drawn = Steady::now();
    scene.ClickAt(-52, 197);  // DRAW
    scene.rig.host.RunUntil(drawn + std::chrono::seconds(3), [&] { return scene.rig.view.notes > notesBefore; });
    if (scene.rig.view.notes > notesBefore) {
      latencies.push_back(Millis(scene.rig.view.lastNote - drawn));
    } else {
      ++missed;
    }
    scene.rig.host.RunUntil(Steady::now() + std::chrono::milliseconds(thinkMs(look)));
  }
  if (latencies.empty()) {
    std::fprintf(stderr, "draw_verdict_timing: no verdict was shown\n");
    return 1;
  }
  std::printf("draw to verdict: median %.1f ms, 90th percentile %.1f ms, max %.1f ms over %zu hands (%d missed)\n",
              Percentile(latencies, 0.5), Percentile(latencies, 0.9), Percentile(latencies, 1.0), latencies.size(),
              missed);

  // Processor time of the program's thread: watching the betting phase, then a dealt hand waiting.
  constexpr auto kIdle = std::chrono::seconds(5);
  const auto cpuShare = [&] {
    const double cpu = ThreadCpuSeconds();
    const Steady::time_point start = Steady::now();
    scene.rig.host.RunUntil(start + kIdle);
    return 100.0 * (ThreadCpuSeconds() - cpu) / (Millis(Steady::now() - start) / 1000.0);
  };
  const double betting = cpuShare();
  scene.ClickAt(-203, 198);
  scene.rig.host.RunUntil(Steady::now() + std::chrono::milliseconds(1000));
  const double waiting = cpuShare();
  std::printf("thread CPU on the in-memory desktop: watching the betting phase %.2f %%, a dealt hand waiting for "
              "its draw %.2f %% of one core\n",
              betting, waiting);
  return 0;
}

}  // namespace
}  // namespace karvelo

int main(int argc, char** argv) { return karvelo::Main(argc > 1 ? std::max(1, std::atoi(argv[1])) : 40); }
