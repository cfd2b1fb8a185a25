#pragma once
#include <functional>
#include <memory>
#include <thread>

#include <X11/Xlib.h>

namespace karvelo::x11 {

// Hears each press and release of a pointer button anywhere on an X11 display
// (the input extension's raw events on the root window: no grab, no focus and
// no window of our own needed) and calls back on a thread of its own. It tells
// only that a button went down or up, not which or where; wheel turns are not
// presses. It has its own connection and stops when destroyed.
class PressListener {
 public:
  // Null where the display cannot be opened or has no input extension 2.2.
  static std::unique_ptr<PressListener> Start(const char* displayName, std::function<void()> onPress);
  ~PressListener();
  PressListener(const PressListener&) = delete;
  PressListener& operator=(const PressListener&) = delete;

 private:
  PressListener(Display* display, int extension, std::function<void()> onPress);
  void Listen();
  // True when a queued event is a button's press or release.
  bool TakeEvents();

  Display* display_;
  int extension_;
  std::function<void()> onPress_;
  int stopPipe_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace karvelo::x11
