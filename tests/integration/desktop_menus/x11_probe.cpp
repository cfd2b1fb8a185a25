#include "x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include "platform/x11/x11_error_trap.h"

namespace karvelo::test {
namespace {

constexpr const char* kTrayHostClass = "Tint2";

}  // namespace

X11Probe::X11Probe() : display_(XOpenDisplay(nullptr)) {}

X11Probe::~X11Probe() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

bool X11Probe::IsOnScreen(WindowId w) {
  x11::ErrorTrap trap(display_);  // windows come and go at any time
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display_, w, &attributes) != 0 && attributes.map_state == IsViewable;
}

Point X11Probe::ClientOrigin(WindowId w) {
  x11::ErrorTrap trap(display_);  // windows come and go at any time
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y};
}

Size X11Probe::ClientSize(WindowId w) {
  x11::ErrorTrap trap(display_);  // windows come and go at any time
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, w, &attributes) == 0) return {};
  return {attributes.width, attributes.height};
}

bool X11Probe::HasNetWmState(WindowId w, const char* state) { return HasAtom(w, "_NET_WM_STATE", state); }

bool X11Probe::HasAtom(WindowId w, const char* property, const char* atom) {
  const unsigned long wanted = XInternAtom(display_, atom, False);
  for (const unsigned long item : Property(w, property)) {
    if (item == wanted) return true;
  }
  return false;
}

void X11Probe::Minimise(WindowId w) {
  XIconifyWindow(display_, w, DefaultScreen(display_));
  XFlush(display_);
}

bool X11Probe::TrayHostRunning() {
  return XGetSelectionOwner(display_, XInternAtom(display_, "_NET_SYSTEM_TRAY_S0", False)) != None;
}

std::string X11Probe::ClassOf(unsigned long w) {
  x11::ErrorTrap trap(display_);  // windows come and go at any time
  XClassHint hint{};
  if (XGetClassHint(display_, w, &hint) == 0) return {};
  std::string name = hint.res_class ? hint.res_class : "";
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return name;
}

WindowId X11Probe::FindDescendant(unsigned long w, const std::string& windowClass, bool insideTray) {
  x11::ErrorTrap trap(display_);  // windows come and go at any time
  if (insideTray && ClassOf(w) == windowClass) return w;
  insideTray = insideTray || ClassOf(w) == kTrayHostClass;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display_, w, &root, &parent, &children, &count) == 0) return 0;
  WindowId found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) found = FindDescendant(children[i], windowClass, insideTray);
  if (children != nullptr) XFree(children);
  return found;
}

WindowId X11Probe::TrayIconOf(const std::string& windowClass) {
  const WindowId icon = FindDescendant(DefaultRootWindow(display_), windowClass, false);
  return icon != 0 && IsOnScreen(icon) ? icon : 0;
}

Point X11Probe::Centre(WindowId w) {
  x11::ErrorTrap trap(display_);  // windows come and go at any time
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, w, &attributes);
  const Point origin = ClientOrigin(w);
  return {origin.x + attributes.width / 2, origin.y + attributes.height / 2};
}

void X11Probe::Key(const char* keysymName) { KeyWithShift(XStringToKeysym(keysymName)); }

void X11Probe::KeyWithShift(unsigned long keysym) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  // Keysyms on the key's second level need Shift held.
  const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym;
  const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
  if (shifted) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (shifted) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
  XFlush(display_);
}

void X11Probe::Type(const std::string& text) {
  // Printable ASCII characters are their own keysyms.
  for (const char c : text) KeyWithShift(static_cast<unsigned char>(c));
}

std::vector<unsigned long> X11Probe::Property(WindowId w, const char* name) {
  x11::ErrorTrap trap(display_);  // windows come and go at any time
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display_, w, XInternAtom(display_, name, False), 0, 256, False, AnyPropertyType, &type,
                         &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
    items.assign(values, values + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

void X11Probe::SetResources(const std::string& text) {
  const Window root = DefaultRootWindow(display_);
  if (text.empty()) {
    XDeleteProperty(display_, root, XA_RESOURCE_MANAGER);
  } else {
    XChangeProperty(display_, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  }
  XFlush(display_);
}

std::optional<WindowRect> X11Probe::PopupMenuRect() {
  x11::ErrorTrap trap(display_);  // windows come and go at any time
  const unsigned long popupMenu = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False);
  const unsigned long dropDownMenu = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::optional<WindowRect> found;
  if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) return found;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(display_, children[i], &a) == 0 || a.map_state != IsViewable || !a.override_redirect) {
      continue;
    }
    for (const unsigned long type : Property(children[i], "_NET_WM_WINDOW_TYPE")) {
      if (type == popupMenu || type == dropDownMenu) found = WindowRect{a.x, a.y, a.x + a.width, a.y + a.height};
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace karvelo::test
