#include "window_test_support.h"

#include <thread>

#include <wx/app.h>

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

void MovePointer(X11Desktop& desktop, wxWindow* window, Point client) {
  const wxPoint screen = window->ClientToScreen(wxPoint(client.x, client.y));
  desktop.MoveMouse({screen.x, screen.y});
}

void PressPrimary(X11Desktop& desktop, bool down) { desktop.Button(MouseButton::Left, down); }

}  // namespace karvelo::test
