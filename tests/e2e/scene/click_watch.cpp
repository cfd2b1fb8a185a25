#include "click_watch.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace karvelo::e2e {

ClickWatch::ClickWatch() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) return;
  int event = 0, error = 0, major = 2, minor = 0;
  if (!XQueryExtension(display_, "XInputExtension", &extension_, &event, &error) ||
      XIQueryVersion(display_, &major, &minor) != Success) {
    XCloseDisplay(display_);
    display_ = nullptr;
    return;
  }
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawButtonPress);
  XIEventMask mask{XIAllDevices, sizeof(bits), bits};
  XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
  XSync(display_, False);
}

ClickWatch::~ClickWatch() {
  if (display_) XCloseDisplay(display_);
}

std::vector<ClickWatch::TimePoint> ClickWatch::Presses() {
  std::vector<TimePoint> presses;
  if (display_ == nullptr) return presses;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.xcookie.type == GenericEvent && event.xcookie.extension == extension_ &&
        event.xcookie.evtype == XI_RawButtonPress) {
      presses.push_back(std::chrono::steady_clock::now());
    }
  }
  return presses;
}

}  // namespace karvelo::e2e
