// Time to capture a 1280 x 1024 rectangle of the screen, once with MIT-SHM
// and once with plain XGetImage.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "platform/x11/x11_desktop.h"

namespace karvelo {
namespace {

void CaptureFullWindow(benchmark::State& state, bool sharedMemory) {
  X11Desktop desktop(X11Desktop::Options{.useSharedMemory = sharedMemory});
  if (!desktop.Available()) {
    state.SkipWithError(desktop.UnavailableReason().c_str());
    return;
  }
  if (desktop.CapturesWithSharedMemory() != sharedMemory) {
    state.SkipWithError("the X server offers no shared memory");
    return;
  }
  Bitmap shot;
  for (auto _ : state) {
    if (!desktop.CaptureScreen(0, 0, 1279, 1023, shot)) {
      state.SkipWithError("capture failed");
      return;
    }
    benchmark::DoNotOptimize(shot.pixels.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1280 * 1024 * 4);
}

BENCHMARK_CAPTURE(CaptureFullWindow, XShm, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(CaptureFullWindow, XGetImage, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace karvelo

int main(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::puts("capture_bench: skipped, no X display (run it under tests/support/with-xvfb)");
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
