// karvelo-scene: the practice table in Chromium and the real assistant beside
// it, on the display of $DISPLAY (normally a private Xvfb).
//
//   karvelo-scene --karvelo EXE --advise EXE [--hands N] [--seed S] [--shots DIR]
//       auto-plays N hands (30) of the table's deal S (from the clock when
//       not given) and prints a summary: hands, return, the
//       statistics panes beside the hand log, holds per rule; saves
//       screenshots of the table and the assistant side by side in DIR.
//   karvelo-scene --karvelo EXE --advise EXE --perf [--idle-seconds T] [--hands N] [--bare-wx EXE]
//       prints figures: the time from starting the assistant to its window
//       showing, its CPU share while it only watches (2 Hz), the time from a
//       new hand on screen to its first click, hands per hour at PlaySpeed 1
//       beside the step timer's limit, its resident memory while
//       auto-playing (beside a bare wx window's, from EXE); then, playing
//       by hand with auto-play off, its CPU share while a dealt hand waits
//       for its draw and the time from the draw's click to its display
//       panel showing the trainer's verdict; and its CPU share while no game
//       is found (the browser minimised).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <string>
#include <thread>

#include "app/control_ids.h"
#include "click_watch.h"
#include "practice/cpp/table.h"
#include "scene.h"
#include "screen/bitmap_region.h"
#include "support/hand_log.h"
#include "ui/main_window_layout.h"

namespace karvelo::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPlaySpeed = 1;
constexpr int kStepMillis = 301;  // PlaySpeed x 301 ms between two steps

struct Options {
  std::string karvelo, advise;
  int hands = 30;
  uint32_t seed = static_cast<uint32_t>(std::time(nullptr));
  fs::path shots;
  bool perf = false;
  int idleSeconds = 20;
  std::string bareWx;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--perf") {
      o.perf = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (name == "--karvelo") o.karvelo = value;
    else if (name == "--advise") o.advise = value;
    else if (name == "--hands") o.hands = std::max(1, std::atoi(value.c_str()));
    else if (name == "--seed") o.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    else if (name == "--shots") o.shots = value;
    else if (name == "--idle-seconds") o.idleSeconds = std::max(1, std::atoi(value.c_str()));
    else if (name == "--bare-wx") o.bareWx = value;
    else return false;
  }
  return !o.karvelo.empty() && !o.advise.empty();
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// CPU seconds (user and system, all threads) a process has used.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t afterName = stat.rfind(')');
  if (afterName == std::string::npos) return 0;
  std::istringstream fields(stat.substr(afterName + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; fields >> field && index <= 15; ++index) {
    if (index == 14 || index == 15) ticks += std::stod(field);  // utime, stime
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A figure of /proc/PID/status in kB (VmRSS: resident now, VmHWM: its peak); 0 when missing.
long StatusKiB(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
  }
  return 0;
}

// The CPU share of a process over `seconds` of waiting.
double CpuShare(pid_t pid, int seconds) {
  const double before = CpuSeconds(pid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return (CpuSeconds(pid) - before) / Seconds(Clock::now() - start);
}

// Start-up time and resident memory of a bare wx window (the toolkit's own
// share) on this machine; the start is timed as the assistant's is.
void PrintBareWxMemory(const std::string& exe) {
  X11Desktop desktop;
  const auto launched = Clock::now();
  test::ChildProcess bare(std::vector<std::string>{exe}, false, "/dev/null");
  WindowId window = 0;
  while ((window = test::WindowTitled(desktop, "bare wx window")) == 0 || !desktop.IsVisible(window)) {
    if (Clock::now() - launched > 30s) {
      std::printf("a bare wx window (%s) did not show\n", exe.c_str());
      return;
    }
    std::this_thread::sleep_for(2ms);
  }
  std::printf("start to window shown of a bare wx window: %.0f ms\n", 1000.0 * Seconds(Clock::now() - launched));
  std::this_thread::sleep_for(2s);
  std::printf("resident memory of a bare wx window: %.1f MB\n", StatusKiB(bare.pid(), "VmRSS") / 1024.0);
}

class Run {
 public:
  explicit Run(const Options& o) : o_(o) {}

  bool Start() {
    SceneOptions options;
    options.workDir = fs::temp_directory_path() / ("karvelo-scene-" + std::to_string(getpid()));
    options.karveloExe = o_.karvelo;
    options.ini = SceneIni(kPlaySpeed, true, 0, false);
    options.seed = o_.seed;
    scene_ = std::make_unique<Scene>(options);
    std::string error;
    if (!scene_->Start(error)) return Fail(error);
    if (!test::WaitUntil([&] { return assistant().StatusText() == "Monitoring game..."; }, 60s)) {
      return Fail("the assistant does not watch the table; its status reads \"" + assistant().StatusText() + "\"");
    }
    return true;
  }

  ~Run() {
    if (!scene_) return;
    const fs::path dir = scene_->workDir();
    scene_.reset();
    fs::remove_all(dir);
  }

  AssistantWindow& assistant() { return scene_->assistant(); }
  Scene& scene() { return *scene_; }

  bool SwitchAutoPlay(bool on) {
    assistant().ClickButton(ID_AUTOPLAY);
    if (!test::WaitUntil([&] { return assistant().AutoPlayOn() == on; }, 5s)) {
      Shot("autoplay-switch-failed.png");
      return Fail(std::string("AutoPlay did not switch ") + (on ? "on" : "off"));
    }
    return true;
  }

  size_t LoggedHands() { return scene_->Hands().value_or(std::vector<LoggedHand>{}).size(); }

  // Stops auto-play and waits until the log holds every finished hand.
  bool StopAndSettle(std::vector<LoggedHand>& hands) {
    if (!SwitchAutoPlay(false)) return false;
    std::this_thread::sleep_for(2s);  // the watch counts the last hand's end
    if (!scene_->WaitForLoggedHands(hands)) return Fail("the hand log lags behind the table");
    return true;
  }

  void Shot(const std::string& name) {
    if (o_.shots.empty()) return;
    fs::create_directories(o_.shots);
    const fs::path file = o_.shots / name;
    if (scene_->SaveScreenshot(file)) std::cout << "  screenshot: " << file.string() << "\n";
  }

  bool Fail(const std::string& why) {
    std::cerr << "karvelo-scene: " << why << "\n";
    return false;
  }

 private:
  const Options& o_;
  std::unique_ptr<Scene> scene_;
};

void PrintSummary(const std::vector<LoggedHand>& hands, const std::vector<std::vector<int>>& holds,
                  const std::vector<std::string>& rules, const PaneFigures& shown, double seconds) {
  int bet = 0, won = 0, asAdvised = 0;
  std::map<std::string, int> perRule;
  for (size_t i = 0; i < hands.size(); ++i) {
    bet += hands[i].bet;
    won += hands[i].win;
    asAdvised += hands[i].held == holds[i];
    ++perRule[rules[i]];
  }
  const PaneFigures logged = ExpectedPanes(hands);
  std::printf("  hands played: %zu in %.0f s\n", hands.size(), seconds);
  std::printf("  bet %d, won %d: return %.1f %%; tokens %d -> %d\n", bet, won, bet ? 100.0 * won / bet : 0.0,
              practice::kStartTokens, hands.empty() ? practice::kStartTokens : hands.back().tokens);
  std::printf("  holds as the rule strategy advises (karvelo-advise): %d of %zu\n", asAdvised, hands.size());
  std::printf("  assistant's panes: Games %d, Best %d, Tokens %d (from the hand log: %d, %d, %d)\n", shown.games,
              shown.best, shown.tokens, logged.games, logged.best, logged.tokens);
  std::printf("  holds per rule:\n");
  std::vector<std::pair<int, std::string>> ordered;
  for (const auto& [rule, count] : perRule) ordered.emplace_back(count, rule);
  std::sort(ordered.rbegin(), ordered.rend());
  for (const auto& [count, rule] : ordered) std::printf("    %4d  %s\n", count, rule.c_str());
}

int AutoPlayHands(const Options& o) {
  Run run(o);
  std::printf("Karvelo beside the practice table (seed %u, PlaySpeed %d, Bet Max): auto-playing %d hands\n", o.seed,
              kPlaySpeed, o.hands);
  if (!run.Start()) return 1;
  run.Shot("scene-start.png");
  const auto start = Clock::now();
  if (!run.SwitchAutoPlay(true)) return 1;
  const size_t middle = static_cast<size_t>(std::max(1, o.hands / 2));
  bool middleShot = false;
  const bool played = test::WaitUntil(
      [&] {
        const size_t n = run.LoggedHands();
        if (!middleShot && n >= middle) run.Shot("scene-playing.png"), middleShot = true;
        return n >= static_cast<size_t>(o.hands);
      },
      std::chrono::seconds(30 + 10 * o.hands));
  std::vector<LoggedHand> hands;
  if (!run.StopAndSettle(hands)) return 1;
  const double seconds = Seconds(Clock::now() - start);
  run.Shot("scene-end.png");
  if (!played) run.Fail("only " + std::to_string(hands.size()) + " hands were played");

  const auto holds = AdvisedHolds(o.advise, hands);
  const auto rules = AdvisedRules(o.advise, hands);
  if (!holds || !rules) return run.Fail("karvelo-advise did not answer"), 1;
  const PaneFigures shown{run.assistant().PaneNumber(2).value_or(-1), run.assistant().PaneNumber(3).value_or(-1),
                          run.assistant().PaneNumber(4).value_or(-1)};
  PrintSummary(hands, *holds, *rules, shown, seconds);
  return played ? 0 : 1;
}

// The player deals and draws by hand with auto-play off, drawing five: the
// assistant's CPU share while the first dealt hand waits for its draw, and for
// each hand the time from the draw's click to the display panel's change (the
// reading that sees the result draws the new cards and the trainer's verdict
// together; nothing else changes the panel while a hand waits).
bool PlayByHand(Run& run, pid_t pid, const Options& o) {
  constexpr int kHandsByHand = 8;
  Scene& scene = run.scene();
  const Point anchor{scene.tableOrigin().x + scene.art().layout.anchor.x,
                     scene.tableOrigin().y + scene.art().layout.anchor.y};
  const auto click = [&](int dx, int dy) {
    scene.desktop().MoveMouse({anchor.x + dx, anchor.y + dy});
    scene.desktop().Button(MouseButton::Left, true);
    scene.desktop().Button(MouseButton::Left, false);
  };
  const WindowRect panel = TemplateRect(ID_DISPLAY);
  const auto panelPixels = [&] {
    return CopyBitmapRegion(run.assistant().CaptureClient(), {panel.left, panel.top, panel.right - 1, panel.bottom - 1})
        .pixels;
  };
  std::vector<double> drawToResult, drawToVerdict;
  for (int n = 0; n < kHandsByHand; ++n) {
    click(-203, 198);  // BET MAX deals
    if (!test::WaitUntil([&] { return scene.ShowsDrawButton(); }, 5s)) return run.Fail("BET MAX dealt no hand");
    if (n == 0) {
      std::this_thread::sleep_for(2s);
      std::printf("hand dealt by hand waiting for its draw, CPU of karvelo: %.2f %% of one core over %d s\n",
                  100.0 * CpuShare(pid, o.idleSeconds), o.idleSeconds);
    } else {
      // The player looks at the cards for a while that falls anywhere between two watches.
      std::this_thread::sleep_for(std::chrono::milliseconds(1200 + 137 * n % 500));
    }
    const auto before = panelPixels();
    click(-52, 197);  // DRAW
    const auto drawn = Clock::now();
    bool shown = false;
    while (!(shown = panelPixels() != before) && Clock::now() < drawn + 3s) {
      if (drawToResult.size() == drawToVerdict.size() && !scene.ShowsDrawButton()) {
        drawToResult.push_back(1000.0 * Seconds(Clock::now() - drawn));
      }
      std::this_thread::sleep_for(1ms);
    }
    if (!shown) return run.Fail("no verdict after a draw");
    drawToVerdict.push_back(1000.0 * Seconds(Clock::now() - drawn));
    // A result and its verdict seen by the same look: the table showed it first.
    if (drawToResult.size() < drawToVerdict.size()) drawToResult.push_back(drawToVerdict.back());
    std::this_thread::sleep_for(1s);
  }
  std::vector<double> resultToVerdict;
  for (size_t i = 0; i < drawToVerdict.size(); ++i) resultToVerdict.push_back(drawToVerdict[i] - drawToResult[i]);
  for (auto* figures : {&drawToResult, &drawToVerdict, &resultToVerdict}) std::sort(figures->begin(), figures->end());
  const auto median = [](const std::vector<double>& v) { return v[v.size() / 2]; };
  std::printf("draw by hand -> trainer's verdict shown: median %.0f ms, max %.0f ms over %zu hands "
              "(the table shows the result after %.0f ms, the verdict follows it by %.0f ms, max %.0f ms)\n",
              median(drawToVerdict), drawToVerdict.back(), drawToVerdict.size(), median(drawToResult),
              median(resultToVerdict), resultToVerdict.back());
  return true;
}

int Performance(const Options& o) {
  Run run(o);
  if (!run.Start()) return 1;
  Scene& scene = run.scene();
  const pid_t pid = scene.assistantProcess().pid();

  std::printf("start to window shown: %.0f ms\n", scene.assistantStartMillis());
  // Watching only: the 500 ms watch timer reads the table twice a second.
  std::this_thread::sleep_for(2s);
  std::printf("idle watch at 2 Hz (table shown, auto-play off), CPU of karvelo: %.2f %% of one core over %d s\n",
              100.0 * CpuShare(pid, o.idleSeconds), o.idleSeconds);

  // Auto-play: new hands on screen, the first click after each, hands over time.
  ClickWatch clicks;
  if (!clicks.listening()) return run.Fail("no input extension to hear clicks"), 1;
  std::vector<double> firstClickMillis;
  std::vector<Clock::time_point> handSeen;
  bool holding = false, awaitingClick = false;
  Clock::time_point dealtAt;
  size_t logged = 0;
  auto nextLogCheck = Clock::now();
  const double cpuPlayBefore = CpuSeconds(pid);
  const auto playStart = Clock::now();
  if (!run.SwitchAutoPlay(true)) return 1;
  clicks.Presses();  // our own click on AutoPlay
  const auto limit = Clock::now() + std::chrono::seconds(30 + 10 * o.hands);
  while (logged < static_cast<size_t>(o.hands) && Clock::now() < limit) {
    const bool shown = scene.ShowsDrawButton();
    const auto now = Clock::now();
    if (shown && !holding) dealtAt = now, awaitingClick = true;
    holding = shown;
    for (const auto press : clicks.Presses()) {
      if (awaitingClick && press >= dealtAt) {
        firstClickMillis.push_back(1000.0 * Seconds(press - dealtAt));
        awaitingClick = false;
      }
    }
    if (now >= nextLogCheck) {
      for (const size_t n = run.LoggedHands(); logged < n; ++logged) handSeen.push_back(now);
      nextLogCheck = now + 50ms;
    }
    std::this_thread::sleep_for(2ms);
  }
  const double playShare = (CpuSeconds(pid) - cpuPlayBefore) / Seconds(Clock::now() - playStart);
  const long residentKiB = StatusKiB(pid, "VmRSS"), peakKiB = StatusKiB(pid, "VmHWM");
  std::vector<LoggedHand> hands;
  if (!run.StopAndSettle(hands)) return 1;

  if (!firstClickMillis.empty()) {
    std::sort(firstClickMillis.begin(), firstClickMillis.end());
    std::printf("new hand on screen -> first click: median %.0f ms, min %.0f ms, max %.0f ms over %zu hands\n",
                firstClickMillis[firstClickMillis.size() / 2], firstClickMillis.front(), firstClickMillis.back(),
                firstClickMillis.size());
  }
  if (handSeen.size() >= 2 && !hands.empty()) {
    const double perHour = 3600.0 * static_cast<double>(handSeen.size() - 1) / Seconds(handSeen.back() - handSeen.front());
    // With Bet Max a hand takes one step to bet and deal, one per card held
    // and one to draw; each step waits PlaySpeed x 301 ms after the last.
    double steps = 0;
    for (const LoggedHand& hand : hands) steps += 2.0 + static_cast<double>(hand.held.size());
    steps /= static_cast<double>(hands.size());
    const double limitPerHour = 3600.0 / (steps * kPlaySpeed * kStepMillis / 1000.0);
    std::printf("hands per hour at PlaySpeed %d: %.0f measured over %zu hands; step timer limit %.0f "
                "(%.2f steps per hand x %d ms)\n",
                kPlaySpeed, perHour, handSeen.size(), limitPerHour, steps, kPlaySpeed * kStepMillis);
  }
  std::printf("CPU of karvelo while auto-playing: %.2f %% of one core\n", 100.0 * playShare);
  std::printf("resident memory of karvelo while auto-playing: %.1f MB (peak %.1f MB)\n", residentKiB / 1024.0,
              peakKiB / 1024.0);
  if (!o.bareWx.empty()) PrintBareWxMemory(o.bareWx);
  if (!PlayByHand(run, pid, o)) return 1;

  // No game to find: the watch looks for it twice a second.
  if (!scene.MinimiseBrowser()) return run.Fail("the browser window could not be minimised"), 1;
  std::this_thread::sleep_for(2s);
  std::printf("no game found (browser minimised), CPU of karvelo: %.2f %% of one core over %d s\n",
              100.0 * CpuShare(pid, o.idleSeconds), o.idleSeconds);
  return 0;
}

}  // namespace
}  // namespace karvelo::e2e

int main(int argc, char** argv) {
  karvelo::e2e::Options options;
  if (!karvelo::e2e::ParseOptions(argc, argv, options)) {
    std::cerr << "usage: karvelo-scene --karvelo EXE --advise EXE [--hands N] [--seed S] [--shots DIR]\n"
                 "       karvelo-scene --karvelo EXE --advise EXE --perf [--idle-seconds T] [--hands N] "
                 "[--bare-wx EXE]\n";
    return 2;
  }
  return options.perf ? karvelo::e2e::Performance(options) : karvelo::e2e::AutoPlayHands(options);
}
