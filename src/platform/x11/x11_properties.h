#pragma once
#include <X11/Xlib.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace karvelo::x11 {

// Reads of window properties, each kept until the server says it changed:
// the first read of a window asks to hear of its property changes and its
// destruction, and OnEvent forgets what those events make stale. Between two
// changes a property costs no request. An absent property or a vanished
// window gives an empty result. Call inside an ErrorTrap, after handing every
// queued event of the connection to OnEvent.
class WindowProperties {
 public:
  explicit WindowProperties(Display* display) : display_(display) {}

  // 32-bit items (CARDINAL, ATOM, WINDOW...) of the given type.
  std::vector<unsigned long> Longs(Window w, Atom property, Atom type);
  // The bytes of an 8-bit property of the given type.
  std::string Bytes(Window w, Atom property, Atom type);
  // The bytes of an 8-bit property of any type, and that type (None when absent).
  std::pair<std::string, Atom> Text(Window w, Atom property);
  bool Has(Window w, Atom property);

  // PropertyNotify and DestroyNotify make what was read stale; others are ignored.
  void OnEvent(const XEvent& event);

 private:
  struct Value {
    Atom type = None;
    int format = 0;
    std::vector<unsigned long> longs;  // format 32
    std::string bytes;                 // format 8
  };
  const Value& Read(Window w, Atom property);

  Display* display_;
  std::set<Window> watched_;
  std::map<std::pair<Window, Atom>, Value> values_;
};

}  // namespace karvelo::x11
