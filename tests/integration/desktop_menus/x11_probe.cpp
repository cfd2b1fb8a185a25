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

bool X11Probe::HasNetWmState(WindowId w, const char* state) {
  x11::ErrorTrap trap(display_);  // windows come and go at any time
  const Atom wanted = XInternAtom(display_, state, False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, w, XInternAtom(display_, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                         &type, &format, &count, &after, &data) != Success) {
    return false;
  }
  bool found = false;
  for (unsigned long i = 0; data != nullptr && i < count; ++i) found |= reinterpret_cast<Atom*>(data)[i] == wanted;
  if (data != nullptr) XFree(data);
  return found;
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

}  // namespace karvelo::test
