#include "window_test_support.h"

#include <algorithm>
#include <thread>

#include <wx/app.h>

#include "platform/resources.h"
#include "screen/png_io.h"
#include "ui/button_pictures.h"

namespace karvelo::test {

namespace {

constexpr auto kPumpStep = std::chrono::milliseconds(10);

Bitmap Capture(X11Desktop& desktop, const wxRect& screen) {
  Bitmap shot;
  desktop.CaptureScreen(screen.x, screen.y, screen.GetRight(), screen.GetBottom(), shot);
  return shot;
}

}  // namespace

void Pump(std::chrono::milliseconds duration) {
  PumpUntil([] { return false; }, duration);
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    wxTheApp->Yield(true);
    if (condition()) return true;
    std::this_thread::sleep_for(kPumpStep);
  }
  wxTheApp->Yield(true);
  return condition();
}

Bitmap CaptureClient(X11Desktop& desktop, wxWindow* window) {
  return Capture(desktop, wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize()));
}

Bitmap CaptureFrame(X11Desktop& desktop, wxWindow* window) { return Capture(desktop, window->GetScreenRect()); }

Bitmap Picture(int number) { return DecodePng(platform::EmbeddedResource(PictureResourceName(number))); }

void Compose(Bitmap& canvas, const Bitmap& picture, Point at, int fromRow) {
  for (int y = fromRow; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int cx = at.x + x;
      const int cy = at.y + y - fromRow;
      if (cx >= 0 && cy >= 0 && cx < canvas.width && cy < canvas.height) canvas.at(cx, cy) = picture.at(x, y);
    }
  }
}

int CountDifferences(const Bitmap& shot, const Bitmap& expected, const std::vector<WindowRect>& ignored) {
  if (shot.width != expected.width || shot.height != expected.height) return shot.width * shot.height;
  int differing = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool skip = std::any_of(ignored.begin(), ignored.end(), [&](const WindowRect& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      });
      if (!skip && (shot.at(x, y) & 0xFFFFFF) != (expected.at(x, y) & 0xFFFFFF)) ++differing;
    }
  }
  return differing;
}

int DarkPixels(const Bitmap& shot, const WindowRect& area) {
  int dark = 0;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, shot.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, shot.width); ++x) {
      const uint32_t c = shot.at(x, y);
      if (RedOf(c) + GreenOf(c) + BlueOf(c) < 3 * 128) ++dark;
    }
  }
  return dark;
}

void MovePointer(X11Desktop& desktop, wxWindow* window, Point client) {
  const wxPoint screen = window->ClientToScreen(wxPoint(client.x, client.y));
  desktop.MoveMouse({screen.x, screen.y});
}

void PressPrimary(X11Desktop& desktop, bool down) { desktop.Button(MouseButton::Left, down); }

}  // namespace karvelo::test
