#include "platform/x11/x11_press_listener.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include <X11/extensions/XInput2.h>

namespace karvelo::x11 {
namespace {

// Buttons 4 to 7 are the wheel's turns.
bool IsWheel(int button) { return button >= 4 && button <= 7; }

}  // namespace

std::unique_ptr<PressListener> PressListener::Start(const char* displayName, std::function<void()> onPress) {
  Display* display = XOpenDisplay(displayName);
  if (display == nullptr) return nullptr;
  int extension = 0, event = 0, error = 0;
  // From 2.1 on raw events come also while another client holds a grab, as a
  // browser does from a press to its release.
  int major = 2, minor = 2;
  if (!XQueryExtension(display, "XInputExtension", &extension, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success || (major == 2 && minor < 2)) {
    XCloseDisplay(display);
    return nullptr;
  }
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawButtonPress);
  XISetMask(bits, XI_RawButtonRelease);
  XIEventMask mask{XIAllDevices, sizeof(bits), bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
  XSync(display, False);
  std::unique_ptr<PressListener> listener(new PressListener(display, extension, std::move(onPress)));
  if (pipe2(listener->stopPipe_, O_CLOEXEC) != 0) return nullptr;
  listener->thread_ = std::thread([l = listener.get()] { l->Listen(); });
  return listener;
}

PressListener::PressListener(Display* display, int extension, std::function<void()> onPress)
    : display_(display), extension_(extension), onPress_(std::move(onPress)) {}

PressListener::~PressListener() {
  if (thread_.joinable()) {
    const char stop = 0;
    while (write(stopPipe_[1], &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  for (int fd : stopPipe_) {
    if (fd >= 0) close(fd);
  }
  XCloseDisplay(display_);
}

void PressListener::Listen() {
  for (;;) {
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;  // the server went away
    if (TakeEvents()) onPress_();
  }
}

bool PressListener::TakeEvents() {
  bool pressed = false;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    XGenericEventCookie& cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != extension_) continue;
    if (cookie.evtype != XI_RawButtonPress && cookie.evtype != XI_RawButtonRelease) continue;
    if (XGetEventData(display_, &cookie)) {
      pressed = pressed || !IsWheel(static_cast<const XIRawEvent*>(cookie.data)->detail);
      XFreeEventData(display_, &cookie);
    }
  }
  return pressed;
}

}  // namespace karvelo::x11
