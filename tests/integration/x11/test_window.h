#pragma once
#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace karvelo::testing_x11 {

// The test's own connection to the X server (the display under test is the
// one with-xvfb started), separate from the adapter's. One for the whole
// binary: a new connection could be handed the ids of windows that the
// window manager has not finished forgetting.
class TestDisplay {
 public:
  static TestDisplay& Shared();
  Display* get() const { return display_; }
  Window root() const { return DefaultRootWindow(display_); }

 private:
  TestDisplay();
  ~TestDisplay();
  Display* display_;
};

struct WindowLayout {
  std::string instance = "karvelo-test";
  std::string className = "KarveloTest";
  std::string title = "Test window";
  bool utf8Title = true;  // _NET_WM_NAME as well as WM_NAME
  Point position{100, 100};
  Size size{500, 420};
  uint32_t background = 0x336699;
  // Drawn over the background, kept by the server (background pixmap).
  std::vector<std::pair<Point, uint32_t>> pixels;
  const char* windowType = nullptr;  // e.g. "_NET_WM_WINDOW_TYPE_DOCK"
  long events = 0;                   // input events to receive
};

// A real top-level window, created, mapped and managed by the window manager
// on construction, destroyed (and forgotten by the manager) with the object.
class TestWindow {
 public:
  TestWindow(TestDisplay& display, const WindowLayout& layout);
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  Window id() const { return window_; }
  // Where the window's inside (0, 0) is on screen, as the server says.
  Point ClientOrigin() const;
  // _NET_FRAME_EXTENTS: left, right, top, bottom (zeros when absent).
  std::vector<long> FrameExtents() const;
  void Iconify();
  // Gives the window the layout's instance, class and title.
  void Name(const WindowLayout& layout);
  // The next event of one of the types, waiting up to two seconds.
  bool NextEvent(std::initializer_list<int> types, XEvent& out);

 private:
  TestDisplay& display_;
  Window window_;
  Pixmap background_ = 0;
};

// Polls `condition` (flushing the test connection) until it holds or the
// time limit passed.
bool WaitUntil(TestDisplay& display, const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace karvelo::testing_x11
