#include "window_test_support_win32.h"

#include <thread>

namespace karvelo::test {

namespace {

constexpr auto kPumpStep = std::chrono::milliseconds(10);

void HandleMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

Bitmap Capture(Win32Desktop& desktop, const WindowRect& r) {
  Bitmap shot;
  desktop.CaptureScreen(r.left, r.top, r.right - 1, r.bottom - 1, shot);
  return shot;
}

}  // namespace

void Pump(std::chrono::milliseconds duration) {
  PumpUntil([] { return false; }, duration);
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    HandleMessages();
    if (condition()) return true;
    std::this_thread::sleep_for(kPumpStep);
  }
  HandleMessages();
  return condition();
}

WindowRect ScreenRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

Bitmap CaptureClient(Win32Desktop& desktop, HWND window) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const Size size = ClientSizeOf(window);
  return Capture(desktop, {origin.x, origin.y, origin.x + size.width, origin.y + size.height});
}

Bitmap CaptureFrame(Win32Desktop& desktop, HWND window) { return Capture(desktop, ScreenRect(window)); }

void MovePointer(Win32Desktop& desktop, HWND window, Point client) {
  POINT screen{client.x, client.y};
  ClientToScreen(window, &screen);
  desktop.MoveMouse({screen.x, screen.y});
}

void PressPrimary(Win32Desktop& desktop, bool down) { desktop.Button(MouseButton::Left, down); }

}  // namespace karvelo::test
