#pragma once
#include <X11/Xlib.h>

namespace karvelo::x11 {

// While alive, X protocol errors on `display` are counted instead of reaching
// the process-wide handler (Xlib's default one ends the process; a window can
// vanish between two requests at any time). Traps nest; only the outermost
// one installs and restores the handler, after waiting for the server's
// answers to everything sent inside it (a round trip only when some request
// is still unanswered). Requests are sent at once: the wait also sends them.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display);
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // Waits for the answers to the requests sent so far; true when an error
  // came back since the trap was set.
  bool Failed();

 private:
  Display* display_;
  unsigned long errorsAtStart_;
};

}  // namespace karvelo::x11
