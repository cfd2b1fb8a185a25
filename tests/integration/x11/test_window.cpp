#include "test_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <thread>

namespace karvelo::testing_x11 {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPoll = std::chrono::milliseconds(10);

Atom AtomOf(Display* d, const char* name) { return XInternAtom(d, name, False); }

bool Listed(Display* d, Window w) {
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(d, DefaultRootWindow(d), AtomOf(d, "_NET_CLIENT_LIST"), 0, 1024, False, XA_WINDOW, &type,
                     &format, &items, &after, &data);
  bool found = false;
  for (unsigned long i = 0; data && i < items; ++i) found = found || reinterpret_cast<Window*>(data)[i] == w;
  if (data) XFree(data);
  return found;
}

bool Managed(Display* d, Window w) {
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(d, w, AtomOf(d, "_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL, &type, &format, &items, &after,
                     &data);
  if (data) XFree(data);
  return items == 4;
}

}  // namespace

TestDisplay& TestDisplay::Shared() {
  static TestDisplay display;
  return display;
}

TestDisplay::TestDisplay() : display_(XOpenDisplay(nullptr)) {
  if (!display_) throw std::runtime_error("no X display for the test");
}

TestDisplay::~TestDisplay() { XCloseDisplay(display_); }

bool WaitUntil(TestDisplay& display, const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    XSync(display.get(), False);
    if (condition()) return true;
    std::this_thread::sleep_for(kPoll);
  }
  return condition();
}

TestWindow::TestWindow(TestDisplay& display, const WindowLayout& layout) : display_(display) {
  Display* d = display.get();
  const int screen = DefaultScreen(d);
  const auto width = static_cast<unsigned>(layout.size.width);
  const auto height = static_cast<unsigned>(layout.size.height);

  // The picture lives in a background pixmap, so the server repaints it by
  // itself whenever the window is exposed.
  background_ = XCreatePixmap(d, display.root(), width, height, DefaultDepth(d, screen));
  GC gc = XCreateGC(d, background_, 0, nullptr);
  XSetForeground(d, gc, layout.background);
  XFillRectangle(d, background_, gc, 0, 0, width, height);
  for (const auto& [p, colour] : layout.pixels) {
    XSetForeground(d, gc, colour);
    XDrawPoint(d, background_, gc, p.x, p.y);
  }
  XFreeGC(d, gc);

  XSetWindowAttributes attributes{};
  attributes.background_pixmap = background_;
  attributes.event_mask = layout.events | StructureNotifyMask;
  window_ = XCreateWindow(d, display.root(), layout.position.x, layout.position.y, width, height, 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attributes);

  Name(layout);
  XSizeHints size{};
  size.flags = USPosition | USSize;
  size.x = layout.position.x;
  size.y = layout.position.y;
  size.width = layout.size.width;
  size.height = layout.size.height;
  XSetWMNormalHints(d, window_, &size);
  if (layout.windowType) {
    const Atom type = AtomOf(d, layout.windowType);
    XChangeProperty(d, window_, AtomOf(d, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
  }
  // A window manager that has only just started may drop a map request:
  // ask again until it manages the window.
  bool managed = false;
  for (int attempt = 0; attempt < 5 && !managed; ++attempt) {
    XMapWindow(d, window_);
    managed = WaitUntil(display, [&] { return Managed(d, window_); }, std::chrono::seconds(1));
  }
  if (!managed) throw std::runtime_error("window not managed");
  XWindowAttributes a;
  WaitUntil(display, [&] { return XGetWindowAttributes(d, window_, &a) && a.map_state == IsViewable; });
}

void TestWindow::Name(const WindowLayout& layout) {
  Display* d = display_.get();
  XClassHint hint{const_cast<char*>(layout.instance.c_str()), const_cast<char*>(layout.className.c_str())};
  XSetClassHint(d, window_, &hint);
  XStoreName(d, window_, layout.title.c_str());
  const Atom netWmName = AtomOf(d, "_NET_WM_NAME");
  if (layout.utf8Title) {
    XChangeProperty(d, window_, netWmName, AtomOf(d, "UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(layout.title.data()), static_cast<int>(layout.title.size()));
  } else {
    XDeleteProperty(d, window_, netWmName);
  }
  XSync(d, False);
}

TestWindow::~TestWindow() {
  Display* d = display_.get();
  XDestroyWindow(d, window_);
  XFreePixmap(d, background_);
  WaitUntil(display_, [&] { return !Listed(d, window_); });
}

Point TestWindow::ClientOrigin() const {
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display_.get(), window_, DefaultRootWindow(display_.get()), 0, 0, &x, &y, &child);
  return {x, y};
}

std::vector<long> TestWindow::FrameExtents() const {
  Atom type;
  int format;
  unsigned long items, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(display_.get(), window_, AtomOf(display_.get(), "_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL, &type,
                     &format, &items, &after, &data);
  std::vector<long> out(4, 0);
  if (data && items == 4) out.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + 4);
  if (data) XFree(data);
  return out;
}

void TestWindow::Iconify() {
  XIconifyWindow(display_.get(), window_, DefaultScreen(display_.get()));
  XFlush(display_.get());
}

bool TestWindow::NextEvent(std::initializer_list<int> types, XEvent& out) {
  const auto deadline = Clock::now() + std::chrono::seconds(2);
  while (Clock::now() < deadline) {
    while (XCheckWindowEvent(display_.get(), window_, ~0L, &out)) {
      for (int type : types) {
        if (out.type == type) return true;
      }
    }
    std::this_thread::sleep_for(kPoll);
  }
  return false;
}

}  // namespace karvelo::testing_x11
