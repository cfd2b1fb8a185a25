// Time to capture a 1280 x 1024 rectangle of the screen through the Windows
// adapter (BitBlt of the screen into a DIB section); needs a display, e.g.
// tests/support/with-xvfb -- tests/support/with-wine capture_timing.exe
#include <iostream>

#include "platform/win32/win32_desktop.h"
#include "timing_report.h"

int main() {
  karvelo::Win32Desktop desktop;
  karvelo::Bitmap shot;
  if (!desktop.CaptureScreen(0, 0, 1279, 1023, shot)) {
    std::cerr << "capture_timing: the screen cannot be captured\n";
    return 1;
  }
  karvelo::bench::TimingReport report;
  report.AddTimed("CaptureFullWindow/BitBlt", [&] { desktop.CaptureScreen(0, 0, 1279, 1023, shot); });
  report.Print(std::cout);
  return 0;
}
