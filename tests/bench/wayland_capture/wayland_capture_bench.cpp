// The capture a reading cycle makes once the game is found (the game's
// rectangle), on the Wayland adapter (copied out of the screen-cast stream's
// last frame) and on the X11 adapter (read from the X server), in the same
// run. Names: CaptureGameRect/Wayland, CaptureGameRect/X11, and
// CaptureFullScreen/<adapter> for the first cycles, which capture the whole
// monitor window.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/wayland/mutter_remote_session.h"
#include "platform/wayland/wayland_desktop.h"
#include "platform/x11/x11_desktop.h"
#include "screen/game_screen.h"

namespace karvelo {
namespace {

void Capture(benchmark::State& state, Desktop* desktop, Size size) {
  if (!desktop->Available()) return state.SkipWithError(desktop->UnavailableReason().c_str());
  const Size screen = desktop->ScreenSize();
  if (screen.width < size.width || screen.height < size.height) return state.SkipWithError("the screen is smaller");
  Bitmap shot;
  for (auto _ : state) {
    if (!desktop->CaptureScreen(0, 0, size.width - 1, size.height - 1, shot)) return state.SkipWithError("capture failed");
    benchmark::DoNotOptimize(shot.pixels.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size.width * size.height * 4);
}

void Register(const char* adapter, Desktop* desktop) {
  const Rect game = GameScreen::GameRectAround({0, 0});
  const Size gameSize{static_cast<int32_t>(game.width()), static_cast<int32_t>(game.height())};
  benchmark::RegisterBenchmark((std::string("CaptureGameRect/") + adapter).c_str(), Capture, desktop, gameSize)
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark((std::string("CaptureFullScreen/") + adapter).c_str(), Capture, desktop, Size{1280, 1024})
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();
}

}  // namespace
}  // namespace karvelo

int main(int argc, char** argv) {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* display = std::getenv("DISPLAY");
  if (!wayland || !*wayland || !display || !*display) {
    std::puts("wayland_capture_bench: skipped, it needs a Wayland session and an X display "
              "(tests/support/with-xwayland --no-x11 -- tests/support/with-xvfb -- wayland_capture_bench)");
    return 0;
  }
  karvelo::WaylandDesktop waylandDesktop(std::make_unique<karvelo::MutterRemoteSession>());
  if (!waylandDesktop.Start()) {
    std::printf("wayland_capture_bench: the Wayland session did not start: %s\n",
                waylandDesktop.UnavailableReason().c_str());
    return 1;
  }
  karvelo::X11Desktop x11Desktop;
  karvelo::Register("Wayland", &waylandDesktop);
  karvelo::Register("X11", &x11Desktop);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
