#include "platform/x11/x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>

#include "platform/x11/x11_error_trap.h"
#include "platform/x11/x11_press_listener.h"
#include "platform/x11/x11_properties.h"
#include "platform/x11/x11_screen_reader.h"
#include "platform/x11/x11_window_compositor.h"

namespace karvelo {

using x11::ErrorTrap;

namespace {

// Larger captures are refused rather than allocated (8192 x 8192 pixels).
constexpr int64_t kMaxCapturePixels = int64_t{1} << 26;
constexpr int kDefaultDpi = 96;

// Physical button numbers of the core protocol.
unsigned PhysicalButton(MouseButton b) { return b == MouseButton::Left ? 1 : 3; }

std::string UnavailableText(const char* displayName) {
  const char* display = displayName ? displayName : std::getenv("DISPLAY");
  if (!display || !*display) {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return wayland && *wayland ? "Wayland session without an X11 display: the screen cannot be read"
                               : "No X11 display (DISPLAY is not set)";
  }
  return std::string("Cannot open the X11 display ") + display;
}

// The game's art is matched colour for colour: a display with fewer colours
// (16-bit, indexed) changes them, and is neither read nor clicked.
std::string ColourDepthText(Display* display) {
  const int screen = DefaultScreen(display);
  const int depth = DefaultDepth(display, screen);
  const int visualClass = DefaultVisual(display, screen)->c_class;
  if (depth >= 24 && (visualClass == TrueColor || visualClass == DirectColor)) return {};
  return std::to_string(depth) + "-bit display: needs 24-bit colour";
}

// XWayland keeps the windows' pixels in their own drawables and none in the
// root: newer servers name themselves by the XWAYLAND extension, older ones
// refuse to read the root (BadMatch).
bool RootHoldsNoPicture(Display* display) {
  int opcode, event, error;
  if (XQueryExtension(display, "XWAYLAND", &opcode, &event, &error)) return true;
  x11::ErrorTrap trap(display);
  XImage* probe = XGetImage(display, DefaultRootWindow(display), 0, 0, 1, 1, AllPlanes, ZPixmap);
  if (probe) XDestroyImage(probe);
  return probe == nullptr || trap.Failed();
}

}  // namespace

struct X11Desktop::Impl {
  // Declared first so the connection closes after the screen reader let go of it.
  std::unique_ptr<Display, decltype(&XCloseDisplay)> connection;
  Display* display;
  Window root;
  bool hasXTest = false;
  bool xwayland = false;  // the root reads black: windows are captured from their own drawables
  x11::ScreenReader reader;
  x11::WindowProperties properties;
  // The server's pointer button mapping, read when first needed and again
  // after the server announces a new one (MappingNotify reaches every client).
  std::vector<unsigned char> pointerMap;
  bool pointerMapKnown = false;
  Atom clientListStacking, wmState, netWmName, utf8String, frameExtents, netWmState, netWmStateHidden,
      windowType, windowTypeNormal, activeWindow, supportingWmCheck;
  std::unique_ptr<x11::PressListener> presses;

  Impl(Display* d, bool useSharedMemory)
      : connection(d, &XCloseDisplay),
        display(d),
        root(DefaultRootWindow(d)),
        reader(d, useSharedMemory),
        properties(d) {
    int eventBase, errorBase, major, minor;
    hasXTest = XTestQueryExtension(d, &eventBase, &errorBase, &major, &minor);
    xwayland = RootHoldsNoPicture(d);
    const char* names[] = {"_NET_CLIENT_LIST_STACKING", "WM_STATE", "_NET_WM_NAME", "UTF8_STRING",
                           "_NET_FRAME_EXTENTS", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
                           "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_ACTIVE_WINDOW",
                           "_NET_SUPPORTING_WM_CHECK"};
    Atom atoms[std::size(names)];
    XInternAtoms(d, const_cast<char**>(names), std::size(names), False, atoms);
    clientListStacking = atoms[0];
    wmState = atoms[1];
    netWmName = atoms[2];
    utf8String = atoms[3];
    frameExtents = atoms[4];
    netWmState = atoms[5];
    netWmStateHidden = atoms[6];
    windowType = atoms[7];
    windowTypeNormal = atoms[8];
    activeWindow = atoms[9];
    supportingWmCheck = atoms[10];
  }

  // Hands the events that arrived with earlier answers (or are waiting on the
  // socket) to what they make stale. Reads no more than is there: no round trip.
  void ProcessEvents() {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MappingNotify) {
        if (event.xmapping.request == MappingPointer) pointerMapKnown = false;
        else XRefreshKeyboardMapping(&event.xmapping);
      }
      properties.OnEvent(event);
    }
  }

  bool IsClient(Window w) { return properties.Has(w, wmState); }

  // Children of w, front first; empty when w has vanished.
  std::vector<Window> Children(Window w) {
    Window rootReturn, parent;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, w, &rootReturn, &parent, &children, &count)) return {};
    std::vector<Window> out(children, children + count);
    if (children) XFree(children);
    std::reverse(out.begin(), out.end());
    return out;
  }

  Window Parent(Window w) {
    Window rootReturn, parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, w, &rootReturn, &parent, &children, &count)) return None;
    if (children) XFree(children);
    return parent;
  }

  // The client window inside a window manager's frame, nearest first.
  Window ClientBelow(Window frame) {
    std::deque<Window> queue{frame};
    while (!queue.empty()) {
      const Window w = queue.front();
      queue.pop_front();
      if (IsClient(w)) return w;
      for (Window child : Children(w)) queue.push_back(child);
    }
    return None;
  }

  void AppendDescendants(Window w, std::vector<WindowId>& out) {
    for (Window child : Children(w)) {
      out.push_back(child);
      AppendDescendants(child, out);
    }
  }

  unsigned PointerState(Point* position) {
    Window rootReturn, child;
    int rootX = 0, rootY = 0, winX, winY;
    unsigned mask = 0;
    XQueryPointer(display, root, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask);
    if (position) *position = {rootX, rootY};
    return mask;
  }

  // Call after ProcessEvents.
  const std::vector<unsigned char>& PointerMapping() {
    if (!pointerMapKnown) {
      unsigned char map[256];
      const int count = XGetPointerMapping(display, map, sizeof map);
      pointerMap.assign(map, map + std::max(count, 0));
      pointerMapKnown = true;
    }
    return pointerMap;
  }

  int DpiFromResources() {
    XrmInitialize();
    const char* resources = XResourceManagerString(display);
    if (!resources) return 0;
    XrmDatabase db = XrmGetStringDatabase(resources);
    char* type = nullptr;
    XrmValue value{};
    int dpi = 0;
    if (XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
      dpi = static_cast<int>(std::lround(std::atof(value.addr)));
    }
    XrmDestroyDatabase(db);
    return dpi;
  }
};

X11Desktop::X11Desktop() : X11Desktop(Options{}) {}

X11Desktop::X11Desktop(const Options& options) {
  Display* display = XOpenDisplay(options.displayName);
  if (!display) {
    unavailableReason_ = UnavailableText(options.displayName);
    return;
  }
  impl_ = std::make_unique<Impl>(display, options.useSharedMemory);
  unavailableReason_ = ColourDepthText(display);
}

X11Desktop::~X11Desktop() = default;

std::string X11Desktop::UnseenWindowsHint() const {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return Available() && wayland && *wayland ? "may be in a native Wayland window: set DisplayServer:=2 in Trenmor.ini"
                                            : "";
}

bool X11Desktop::Available() const { return impl_ != nullptr && unavailableReason_.empty(); }

bool X11Desktop::CapturesWithSharedMemory() const { return impl_ && impl_->reader.UsesSharedMemory(); }

bool X11Desktop::CapturesFromWindows() const { return impl_ && impl_->xwayland; }

WindowId X11Desktop::DesktopWindow() { return impl_ ? impl_->root : 0; }

// The window manager's stacking list, or, without one, the root's children
// that are or hold a client window.
std::vector<WindowId> X11Desktop::TopLevelWindows() {
  if (!Available()) return {};
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  std::vector<WindowId> out;
  if (impl_->properties.Has(impl_->root, impl_->clientListStacking)) {
    for (unsigned long w : impl_->properties.Longs(impl_->root, impl_->clientListStacking, XA_WINDOW)) {
      out.push_back(w);
    }
    std::reverse(out.begin(), out.end());
    return out;
  }
  for (Window child : impl_->Children(impl_->root)) {
    if (const Window client = impl_->ClientBelow(child)) out.push_back(client);
  }
  return out;
}

bool X11Desktop::Exists(WindowId w) {
  if (!impl_ || w == 0) return false;
  ErrorTrap trap(impl_->display);
  Window rootReturn;
  int x, y;
  unsigned width, height, border, depth;
  return XGetGeometry(impl_->display, w, &rootReturn, &x, &y, &width, &height, &border, &depth) != 0;
}

// The class part of WM_CLASS (the instance part when there is no class).
std::string X11Desktop::ClassName(WindowId w) {
  if (!impl_ || w == 0) return {};
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  // WM_CLASS holds the instance and the class, each ended by a zero byte.
  const std::string both = impl_->properties.Bytes(w, XA_WM_CLASS, XA_STRING);
  const std::string instance = both.substr(0, both.find('\0'));
  const size_t classStart = instance.size() + 1;
  const std::string className =
      classStart < both.size() ? both.substr(classStart, both.find('\0', classStart) - classStart) : std::string();
  return className.empty() ? instance : className;
}

std::string X11Desktop::Title(WindowId w) {
  if (!impl_ || w == 0) return {};
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  std::string title = impl_->properties.Bytes(w, impl_->netWmName, impl_->utf8String);
  if (!title.empty()) return title;
  // WM_NAME in whatever encoding the window gave it.
  auto [name, encoding] = impl_->properties.Text(w, XA_WM_NAME);
  if (encoding == None) return {};
  XTextProperty property{reinterpret_cast<unsigned char*>(name.data()), encoding, 8, name.size()};
  char** list = nullptr;
  int count = 0;
  if (Xutf8TextPropertyToTextList(impl_->display, &property, &list, &count) >= Success && list) {
    if (count > 0 && list[0]) title = list[0];
    XFreeStringList(list);
  }
  return title;
}

bool X11Desktop::GetWindowRect(WindowId w, WindowRect& out) {
  if (!impl_ || w == 0) return false;
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  Window rootReturn;
  int relativeX, relativeY;
  unsigned width, height, borderWidth, depth;
  if (!XGetGeometry(impl_->display, w, &rootReturn, &relativeX, &relativeY, &width, &height, &borderWidth, &depth)) {
    return false;
  }
  int x = 0, y = 0;
  Window child;
  if (!XTranslateCoordinates(impl_->display, w, impl_->root, 0, 0, &x, &y, &child)) return false;
  // _NET_FRAME_EXTENTS: left, right, top, bottom.
  const auto frame = impl_->properties.Longs(w, impl_->frameExtents, XA_CARDINAL);
  const auto extent = [&](size_t i) { return frame.size() == 4 ? static_cast<int32_t>(frame[i]) : 0; };
  const int32_t border = static_cast<int32_t>(borderWidth);
  const int32_t right = x + static_cast<int32_t>(width), bottom = y + static_cast<int32_t>(height);
  out = WindowRect{x - border - extent(0), y - border - extent(2), right + border + extent(1),
                   bottom + border + extent(3)};
  return true;
}

bool X11Desktop::IsVisible(WindowId w) {
  if (!impl_ || w == 0) return false;
  ErrorTrap trap(impl_->display);
  XWindowAttributes a;
  return XGetWindowAttributes(impl_->display, w, &a) && a.map_state == IsViewable;
}

bool X11Desktop::IsMinimized(WindowId w) {
  if (!impl_ || w == 0) return false;
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  const auto states = impl_->properties.Longs(w, impl_->netWmState, XA_ATOM);
  if (std::find(states.begin(), states.end(), impl_->netWmStateHidden) != states.end()) return true;
  const auto wmState = impl_->properties.Longs(w, impl_->wmState, impl_->wmState);
  return !wmState.empty() && wmState[0] == IconicState;
}

bool X11Desktop::IsSpecialWindow(WindowId w) {
  if (!impl_ || w == 0) return false;
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  const auto types = impl_->properties.Longs(w, impl_->windowType, XA_ATOM);
  return !types.empty() && types[0] != impl_->windowTypeNormal;
}

std::vector<WindowId> X11Desktop::Descendants(WindowId w) {
  if (!impl_ || w == 0) return {};
  ErrorTrap trap(impl_->display);
  std::vector<WindowId> out;
  impl_->AppendDescendants(w, out);
  return out;
}

WindowId X11Desktop::WindowAt(Point screen) {
  if (!impl_) return 0;
  ErrorTrap trap(impl_->display);
  Window current = impl_->root;
  for (;;) {
    int x, y;
    Window child = None;
    if (!XTranslateCoordinates(impl_->display, impl_->root, current, screen.x, screen.y, &x, &y, &child) ||
        child == None) {
      return current;
    }
    current = child;
  }
}

// Up to the window below the root (usually the manager's frame), then to the
// client window: the first one on the way up that is a client, else the
// client inside the frame, else the frame itself.
WindowId X11Desktop::TopLevelAncestor(WindowId w) {
  if (!impl_ || w == 0) return 0;
  if (w == impl_->root) return w;
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  Window top = w;
  Window client = None;
  for (;;) {
    if (client == None && impl_->IsClient(top)) client = top;
    const Window parent = impl_->Parent(top);
    if (parent == None) return 0;  // vanished
    if (parent == impl_->root) break;
    top = parent;
  }
  if (client == None) client = impl_->ClientBelow(top);
  return client != None ? client : top;
}

WindowId X11Desktop::Foreground() {
  if (!impl_) return 0;
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  if (impl_->properties.Has(impl_->root, impl_->activeWindow)) {
    const auto active = impl_->properties.Longs(impl_->root, impl_->activeWindow, XA_WINDOW);
    return active.empty() ? 0 : active[0];
  }
  Window focus = None;
  int revert = 0;
  XGetInputFocus(impl_->display, &focus, &revert);
  if (focus == None || focus == PointerRoot) return 0;
  return TopLevelAncestor(focus);
}

// Asks the window manager to activate the window (it raises and restores it);
// without a manager, raises and focuses it directly.
bool X11Desktop::SetForeground(WindowId w) {
  if (!Exists(w)) return false;
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  if (impl_->properties.Has(impl_->root, impl_->supportingWmCheck)) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = impl_->activeWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // source: a pager, which managers obey without focus-stealing checks
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(impl_->display, impl_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    XMapRaised(impl_->display, w);
    XSetInputFocus(impl_->display, w, RevertToParent, CurrentTime);
  }
  return !trap.Failed();
}

bool X11Desktop::CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) {
  if (!Available()) return false;
  const int64_t width = int64_t{right} - left + 1;
  const int64_t height = int64_t{bottom} - top + 1;
  if (width <= 0 || height <= 0 || width * height > kMaxCapturePixels) return false;
  // The picture's storage is reused from one capture to the next.
  out.width = static_cast<int32_t>(width);
  out.height = static_cast<int32_t>(height);
  out.depth = 24;
  out.palette.clear();
  out.pixels.assign(static_cast<size_t>(width * height), 0);
  const Size screen = ScreenSize();
  const int32_t x0 = std::max(left, 0), y0 = std::max(top, 0);
  const int32_t x1 = std::min<int64_t>(int64_t{right} + 1, screen.width);
  const int32_t y1 = std::min<int64_t>(int64_t{bottom} + 1, screen.height);
  if (x1 <= x0 || y1 <= y0) return true;  // wholly off screen: black
  if (!impl_->xwayland && impl_->reader.Read(x0, y0, x1 - x0, y1 - y0, out, x0 - left, y0 - top)) return true;
  // A root that cannot be read (XWayland fails or reads black) may still show its windows.
  return x11::ReadScreenFromWindows(impl_->display, impl_->reader, x0, y0, x1 - x0, y1 - y0, out, x0 - left, y0 - top);
}

void X11Desktop::MoveMouse(Point screen) {
  if (!Available() || !impl_->hasXTest) return;
  ErrorTrap trap(impl_->display);
  XTestFakeMotionEvent(impl_->display, DefaultScreen(impl_->display), screen.x, screen.y, CurrentTime);
}

void X11Desktop::Button(MouseButton b, bool down) {
  if (!Available() || !impl_->hasXTest) return;
  ErrorTrap trap(impl_->display);
  XTestFakeButtonEvent(impl_->display, PhysicalButton(b), down, CurrentTime);
}

void X11Desktop::KeyEvent(Key k, bool down) {
  if (!Available() || !impl_->hasXTest) return;
  ErrorTrap trap(impl_->display);
  const KeyCode code = XKeysymToKeycode(impl_->display, k == Key::Control ? XK_Control_L : XK_0);
  if (code != 0) XTestFakeKeyEvent(impl_->display, code, down, CurrentTime);
}

Point X11Desktop::CursorPos() {
  if (!impl_) return {};
  ErrorTrap trap(impl_->display);
  Point p;
  impl_->PointerState(&p);
  return p;
}

void X11Desktop::SetCursorPos(Point screen) {
  if (!impl_) return;
  ErrorTrap trap(impl_->display);
  XWarpPointer(impl_->display, None, impl_->root, 0, 0, 0, 0, screen.x, screen.y);
}

// The pointer state names logical buttons; the physical button is mapped first.
bool X11Desktop::IsButtonDown(MouseButton b) {
  if (!impl_) return false;
  ErrorTrap trap(impl_->display);
  // The state's round trip also brings any new mapping's notice.
  const unsigned state = impl_->PointerState(nullptr);
  impl_->ProcessEvents();
  const auto& map = impl_->PointerMapping();
  const unsigned physical = PhysicalButton(b);
  const unsigned logical = physical <= map.size() ? map[physical - 1] : physical;
  if (logical < 1 || logical > 5) return false;
  return (state & (Button1Mask << (logical - 1))) != 0;
}

bool X11Desktop::ButtonsSwapped() {
  if (!impl_) return false;
  ErrorTrap trap(impl_->display);
  impl_->ProcessEvents();
  const auto& map = impl_->PointerMapping();
  return map.size() >= 3 && map[0] == 3 && map[2] == 1;
}

bool X11Desktop::IsControlDown() {
  if (!impl_) return false;
  ErrorTrap trap(impl_->display);
  return (impl_->PointerState(nullptr) & ControlMask) != 0;
}

Size X11Desktop::ScreenSize() {
  if (!impl_) return {};
  const int screen = DefaultScreen(impl_->display);
  return {DisplayWidth(impl_->display, screen), DisplayHeight(impl_->display, screen)};
}

// Xft.dpi as the desktop sets it, else the screen's size in millimetres.
int X11Desktop::Dpi() {
  if (!impl_) return kDefaultDpi;
  if (const int dpi = impl_->DpiFromResources(); dpi > 0) return dpi;
  const int screen = DefaultScreen(impl_->display);
  const int mm = DisplayWidthMM(impl_->display, screen);
  if (mm <= 0) return kDefaultDpi;
  return static_cast<int>(std::lround(DisplayWidth(impl_->display, screen) * 25.4 / mm));
}

bool X11Desktop::HearPresses(std::function<void()> onPress) {
  if (!impl_) return false;
  impl_->presses.reset();
  if (onPress) impl_->presses = x11::PressListener::Start(DisplayString(impl_->display), std::move(onPress));
  return impl_->presses != nullptr;
}

}  // namespace karvelo
