#include "read_mode.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "live_screen.h"
#include "platform/fake/fake_desktop.h"
#include "screen/png_io.h"
#include "screen_report.h"

namespace karvelo {

namespace {

// The reader only considers windows of a browser's size; a smaller crop is
// shown in a window of at least that size.
constexpr int32_t kMinWindowWidth = 451;
constexpr int32_t kMinWindowHeight = 401;

}  // namespace

int RunReadFileMode(std::span<char*> args) {
  if (args.size() != 1) {
    std::cerr << "usage: karvelo-inspect " << kReadFileUsage << "\n";
    return 2;
  }
  const std::string path = args[0];
  Bitmap picture = ReadPngFile(path);
  if (picture.empty()) {
    std::cerr << "karvelo-inspect: " << path << ": not a readable PNG picture\n";
    return 2;
  }

  // The screenshot is one window of an otherwise empty desktop.
  const int32_t width = std::max(picture.width, kMinWindowWidth);
  const int32_t height = std::max(picture.height, kMinWindowHeight);
  FakeDesktop desktop({width, height});
  FakeWindow window;
  window.className = "Screenshot";
  window.title = path;
  window.rect = {0, 0, width, height};
  window.content = std::move(picture);
  window.fill = 0;
  desktop.SetForeground(desktop.AddWindow(std::move(window)));
  return ReportScreenReading(desktop, *OpenSystemClock(), std::cout);
}

int RunLiveMode(std::span<char*> args) {
  if (!args.empty()) {
    std::cerr << "usage: karvelo-inspect --live\n";
    return 2;
  }
  const std::unique_ptr<Desktop> desktop = OpenLiveDesktop();
  if (!desktop) {
    std::cerr << "karvelo-inspect: built without a desktop adapter; --live is not available\n";
    return 2;
  }
  if (!desktop->Available()) {
    std::cerr << "karvelo-inspect: " << desktop->UnavailableReason() << "\n";
    return 2;
  }
  return ReportScreenReading(*desktop, *OpenSystemClock(), std::cout);
}

}  // namespace karvelo
