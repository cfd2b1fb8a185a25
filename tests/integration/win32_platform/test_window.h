#pragma once
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace karvelo::testing_win32 {

// The picture every patterned test window shows: a different colour at
// nearly every pixel, so a capture that is off by one pixel is caught.
constexpr uint32_t PatternColor(int32_t x, int32_t y) {
  return Rgb(static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 13 + x / 3),
             static_cast<uint8_t>((x ^ y) + 40));
}

struct WindowLayout {
  std::wstring className = L"KarveloTest";
  std::wstring title = L"Test window";
  Point position{100, 100};
  Size size{500, 420};
  // Without a frame by default: window and inside coincide.
  DWORD style = WS_POPUP;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // makes it a child window (add WS_CHILD to the style)
  bool patterned = true;  // PatternColor over the inside, else a plain colour
  uint32_t background = 0x336699;
};

// A patterned frameless window of the class at the place.
WindowLayout Layout(std::wstring className, Point position = {100, 100}, Size size = {500, 420});

// A real window of this thread, shown on construction, destroyed with the
// object. It paints its known picture and records the mouse-button and key
// messages it receives.
class TestWindow {
 public:
  explicit TestWindow(const WindowLayout& layout);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  WindowId id() const { return static_cast<WindowId>(reinterpret_cast<uintptr_t>(hwnd_)); }
  // Where the inside's (0, 0) is on screen.
  Point ClientOrigin() const;

  struct Received {
    UINT message;
    WPARAM wParam;  // the virtual key of key messages
    Point client;   // where mouse messages point, inside coordinates
  };
  const std::vector<Received>& received() const { return received_; }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();

  WindowLayout layout_;
  HWND hwnd_ = nullptr;
  std::vector<Received> received_;
};

// Dispatches this thread's messages until done() holds or the time is up;
// answers done().
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));
// Dispatches this thread's messages for a while.
void PumpFor(std::chrono::milliseconds time);

}  // namespace karvelo::testing_win32
