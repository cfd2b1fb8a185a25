// Time to capture screen rectangles from a real X server: whole windows of
// 1280 x 1024, 2560 x 1440 and 3840 x 2160 (each where the screen is that
// large: tests/support/with-xvfb --size 3840x2160), and the game's rectangle
// that a reading cycle captures once the game is found; with MIT-SHM and with
// plain XGetImage. Names: CaptureFullWindow/<method>/<size>,
// CaptureGameRect/<method>.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/x11/x11_desktop.h"
#include "screen/game_screen.h"

namespace karvelo {
namespace {

void Capture(benchmark::State& state, bool sharedMemory, Size size) {
  X11Desktop desktop(X11Desktop::Options{.useSharedMemory = sharedMemory});
  if (!desktop.Available()) return state.SkipWithError(desktop.UnavailableReason().c_str());
  if (desktop.CapturesWithSharedMemory() != sharedMemory) return state.SkipWithError("the X server offers no shared memory");
  const Size screen = desktop.ScreenSize();
  if (screen.width < size.width || screen.height < size.height) return state.SkipWithError("the screen is smaller");
  Bitmap shot;
  // The first capture sets up the shared segment and the picture's storage.
  if (!desktop.CaptureScreen(0, 0, size.width - 1, size.height - 1, shot)) return state.SkipWithError("capture failed");
  for (auto _ : state) {
    if (!desktop.CaptureScreen(0, 0, size.width - 1, size.height - 1, shot)) return state.SkipWithError("capture failed");
    benchmark::DoNotOptimize(shot.pixels.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size.width * size.height * 4);
}

void RegisterAll() {
  const Rect game = GameScreen::GameRectAround({0, 0});
  const Size gameSize{static_cast<int32_t>(game.width()), static_cast<int32_t>(game.height())};
  for (const auto& [method, shm] : {std::pair{"XShm", true}, std::pair{"XGetImage", false}}) {
    for (const Size size : {Size{1280, 1024}, Size{2560, 1440}, Size{3840, 2160}}) {
      const std::string name = std::string("CaptureFullWindow/") + method + "/" + std::to_string(size.width) + "x" +
                               std::to_string(size.height);
      benchmark::RegisterBenchmark(name.c_str(), Capture, shm, size)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::RegisterBenchmark((std::string("CaptureGameRect/") + method).c_str(), Capture, shm, gameSize)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
}

}  // namespace
}  // namespace karvelo

int main(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::puts("capture_bench: skipped, no X display (run it under tests/support/with-xvfb)");
    return 0;
  }
  karvelo::RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
